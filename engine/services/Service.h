#pragma once

#include "engine/base/Ptr.h"
#include "engine/base/Runtime.h"

namespace Orvane {

/// Base of the interface T to something outside the machine. Until a distribution or a test installs another, the
/// implementation is T::MakeLocal's, which sends nothing anywhere.
template <class T>
class Service {
public:
    virtual ~Service() = default;

    static T& Current() {
        Ptr<T>& installed = Runtime::Local<Slot>().Installed;
        if (!installed)
            installed = T::MakeLocal();
        return *installed;
    }

    static void Install(Ptr<T> rService) { Runtime::Local<Slot>().Installed = std::move(rService); }

private:
    struct Slot {
        Ptr<T> Installed;
    };
};

} // namespace Orvane
