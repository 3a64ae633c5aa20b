#pragma once

#include <functional>

/// The home of all process-wide state. A game shuts it down once, when it quits; the tests do so after every case.
namespace Orvane::Runtime {

/// Shutting down goes through these in order; within one, the latest registration runs first.
enum class ShutdownStage {
    Scene,    ///< objects are destroyed while every service still answers
    Tasks,    ///< whatever still waits is dropped
    Services, ///< the instances made by Local
};

void AtShutdown(std::function<void()> rAction, ShutdownStage nStage = ShutdownStage::Services);
void Shutdown();

/// The one T of this runtime, made on first use. A service that another one uses in its constructor outlives it.
template <class T>
T& Local() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtShutdown([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace Orvane::Runtime
