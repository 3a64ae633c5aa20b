#pragma once

#include "engine/input/InputEvent.h"
#include "tools/drive/Driver.h"
#include "ui/GameNamespace.h"

#include <random>

namespace Game::Testing {

/// Does whatever a player or their device could do, in any order. Its chance is its own, apart from the game's.
/// Points are screen points.
class Monkey {
public:
    Monkey(Drive::Driver& rGame, std::uint32_t nSeed) : mGame(rGame), mChance(nSeed) {}

    void Act();
    /// Lets go of everything, then closes what is open and follows the tutorial until the main panel takes touches.
    /// Gives whether that came about.
    bool FindTheWayBack();

private:
    void TapAnywhere();
    void TapControl();
    void TapTheStage();
    void DragAnywhere();
    void DragCat();
    void FollowTutorial();
    void CloseSomething();
    /// These three leave a finger, a button or a key down across other actions.
    void MoveFinger();
    void MoveMouse();
    void MoveKey();
    void TurnWheel();
    void TypeLine();
    void Idle();
    void ChangeFocus();
    void GoAway();
    void SetClock();
    void ChangeAdverts();
    void ResizeWindow();
    void Relaunch();

    void Post(InputEvent rEvent);
    void Tap(Vec2 rPoint);
    void Drag(Vec2 rFrom, Vec2 rTo);
    int Below(std::size_t nLimit) { return static_cast<int>(mChance() % nLimit); }
    template <class TList>
    auto OneOf(const TList& rList) {
        return rList[Below(std::size(rList))];
    }
    Vec2 AnyPoint();
    /// On a control or a cat more often than not.
    Vec2 TellingPoint();
    double AnyAbsence();

    Drive::Driver& mGame;
    std::mt19937 mChance;
};

} // namespace Game::Testing
