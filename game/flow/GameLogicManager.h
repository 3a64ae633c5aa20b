#pragma once

#include "framework/app/IGameLogicManager.h"
#include "ui/GameNamespace.h"

namespace Game {

/// The game's backbone: the order of its start-up, and of its services in each frame.
class GameLogicManager : public IGameLogicManager {
public:
    /// The main panel clears and sets this when the application is paused and resumed.
    bool IsStarted() const override { return mIsStarted; }
    void SetIsStarted(bool bIsStarted) override { mIsStarted = bIsStarted; }

    Task<> Initialize() override;
    void Update() override;
    void Puase() override;
    void Resume() override;

    /// Has nothing to prepare: the compiler makes every event binder that the views can ask for.
    void EnsureGenericTypes() const {}

    /// Writes whatever has changed, without waiting for the periodic saves, and the store's generation if one is due.
    void SaveChanges() const;

private:
    Task<> StartAsync();

    bool mIsStarted = false;
    /// Until then the planets hold their first state rather than the saved one, and must not be written.
    bool mHasEnteredGame = false;
};

} // namespace Game
