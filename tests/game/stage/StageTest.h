#pragma once

#include "game/world/Player.h"
#include "game/world/stage/StageCatObject.h"
#include "game/world/stage/StageRoot.h"
#include "tests/game/LaunchedGameTest.h"
#include "tests/support/Gestures.h"
#include "tests/support/LogCapture.h"

#include <map>

namespace Game::Testing {

using namespace Orvane::Testing;

/// The launched game, with the means to set its first planet's stage.
class StageTest : public LaunchedGameTest {
protected:
    /// By cat ID.
    using Counts = std::map<int, int>;

    /// Relaunches with that on the first planet. Every kind is known already, so no pop-up presents one.
    void Begin(const Counts& rCats, int nBoxes = 0, int nTutorialStep = 12);
    /// Stops the stage's cats, in their order, at those places.
    void Stand(const std::vector<Vec2>& rPlaces);
    /// Lets the animations end, and compares the cats and boxes that can be seen with the shown map's.
    void ExpectStageEqualsModel();

    static StageRoot& Stage() { return StageRoot::Instance(); }
    static Map& Home() { return Deref(Player::Instance().StageMgr.FindMap(1, 1)); }
    static StageCatObject& CatAt(int nIndex) { return *Stage().CatObjs().at(nIndex); }
    static Vec2 PlaceOf(const Component& rComponent);
    static Counts VisibleCats();
    /// The screen point of a place on the stage.
    static Vec2 At(Vec2 rPlace);
};

} // namespace Game::Testing
