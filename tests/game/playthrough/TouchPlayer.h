#pragma once

#include "tools/drive/Driver.h"
#include "ui/GameNamespace.h"

namespace Game::Testing {

/// Plays as a person does: it looks at the game, and changes it only by touching the window or by leaving for a while.
class TouchPlayer {
public:
    explicit TouchPlayer(Drive::Driver& rPlay) : mPlay(rPlay) {}

    /// Does the one most pressing thing, or waits a moment.
    void Act();

private:
    // Each of these gives whether it found something to do.
    bool CloseAdvert();
    bool FollowTutorial();
    bool AnswerPopup();
    bool Land();
    bool Merge();
    bool OpenBox();
    bool ResearchTimeAway();
    bool BuyCats();

    void WaitForGold();
    /// Gives whether the pop-up opened: another one may have come between.
    bool Open(std::string_view rButton, const char* rViewName);
    void Tap(const Handle<SceneObject>& rObject);

    Drive::Driver& mPlay;
};

} // namespace Game::Testing
