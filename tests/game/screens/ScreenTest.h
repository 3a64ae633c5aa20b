#pragma once

#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/screens/common/Popups.h"
#include "game/world/Player.h"
#include "tests/game/LaunchedGameTest.h"

namespace Game::Testing {

/// The whole game after its tutorial, played by touches.
class ScreenTest : public LaunchedGameTest {
protected:
    /// Launches again with these cats, by ID and count, as if every lower kind had been met. The planet of the last is
    /// the current one. Gold stands still, so that a test can reckon with it.
    void StartWith(const std::map<int, int>& rCats, double fGold);

    static Player& Me() { return Player::Instance(); }
    static PlayerData& Data() { return Me().Data(); }

    template <class... TArgs>
    void Send(int nEventCode, TArgs... rArgs) {
        EventManager::Instance().Distribute(nEventCode, rArgs...);
        Settle();
    }

    /// Long enough for a pop-up to open and ease in.
    void Settle() { Play.Wait(0.4); }
    void Tap(std::string_view rPath);
    void Tap(const Handle<SceneObject>& rObject);
    /// The live cell at that place in the list, from the top.
    Handle<SceneObject> Row(int nIndex, std::string_view rList = "DetailList") const;
    /// Opens the side menu if need be, and taps the entry with that caption.
    void ChooseFromMenu(std::string_view rCaption);
    void WatchAdvert();
    /// Keeps speed-ups from running down for a minute, or until the focus is lost.
    static void HoldCountdowns() { Data().LastIncProductionTime += 60; }

    static bool IsShown(std::string_view rPath);
    static std::string TextOf(const Handle<SceneObject>& rObject);
    /// Empty when its image has none.
    static std::string SpriteOf(const Handle<SceneObject>& rObject);
    /// The open pop-ups, from the bottom.
    std::vector<std::string> OpenPopups() const;
    static std::string LastSound();
};

} // namespace Game::Testing
