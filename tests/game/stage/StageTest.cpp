/*
 * Writes a saved game as JSON text, relaunches from it, and compares what the stage draws with the
 * map in memory. Begin returns once the stage has a map and is not switching, so the other helpers
 * can use CurrentMap and the cats at once. Stand then pins cats to known places, and
 * ExpectStageEqualsModel counts sprites again instead of trusting the stage's own lists.
 */
#include "tests/game/stage/StageTest.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Game::Testing {

void StageTest::Begin(const Counts& rCats, int nBoxes, int nTutorialStep) {
    // The empty first entry takes index 0, so that the first kind lands at index 1, and it lets
    // every later entry begin with a comma.
    std::string slots = "{}";
    for (int id = CatID::kFirstID + 1; id <= CatID::kFirstID + CatID::kTopIndex; ++id)
        slots += fmt::format(R"(, {{"ID": {0}, "Num": {1}}})", id, rCats.contains(id) ? rCats.at(id) : 0);
    // Stamping the last credit with the present leaves no time away to be paid for at the
    // relaunch.
    const std::string player =
        fmt::format(R"({{"uId": "tester", "GameNavigationStep": {0}, "LastIncProductionTime": {1}}})", nTutorialStep,
                    Player::Instance().NowTimeStamp);
    const std::string planet = fmt::format(
        R"({{"CurMapID": 1, "IsUnlock": "True", "Maps": [{{"IsUnlock": "True", "BoxNum": {0}, "Cats": [{1}]}}]}})",
        nBoxes, slots);
    Play.Restart(Drive::Driver::SavedGame{{"DATA_STORAGE_PlayerData", player}, {"DATA_STORAGE_PlanetData1", planet}});
    Play.UntilGone("LoadingView");
    Play.Until([] { return Stage().CurrentMap && !Stage().IsSwitching; }, "the stage");
    Play.RunFrame();
}

void StageTest::Stand(const std::vector<Vec2>& rPlaces) {
    // Cats beyond the given places keep walking.
    for (int index = 0; index < std::ssize(rPlaces); ++index) {
        CatAt(index).Speed = 0;
        CatAt(index).Owner()->SetLocalPosition(Vec3(rPlaces[index], 0));
    }
}

void StageTest::ExpectStageEqualsModel() {
    Play.Wait(1.5);
    const Map& map = *Stage().CurrentMap;
    Counts cats;
    // Empty slots are skipped because VisibleCats has no key for an absent kind, and a key with 0
    // would make the maps differ.
    for (const Cat& slot : map.Cats)
        if (slot.Num > 0)
            cats[slot.ID] = slot.Num;
    EXPECT_EQ(VisibleCats(), cats);
    EXPECT_EQ(Stage().GetCurCatsNumber(), map.CatNum());

    std::map<std::string, int> boxes;
    for (const Handle<SceneObject>& box : Stage().CatSpawn->Children())
        ++boxes[Deref(box->GetComponent<SpriteRenderer>()->GetSprite()).Name()];
    // The player's super boxes lie in one list for all planets, so only those whose cat belongs to
    // the shown planet are expected here.
    const auto isHere = [&](int nCatID) { return CatID::GetPlanetID(nCatID) == map.PlanetID; };
    EXPECT_EQ(boxes["shop_upgrade1"], map.BoxNum);
    EXPECT_EQ(boxes["shop_upgrade2"], std::ranges::count_if(Player::Instance().Data().SuperBox, isHere));
}

Vec2 StageTest::PlaceOf(const Component& rComponent) {
    return rComponent.Owner()->LocalPosition();
}

StageTest::Counts StageTest::VisibleCats() {
    Counts counts;
    for (const Handle<StageCatObject>& cat : Stage().Cats->GetComponentsInChildren<StageCatObject>()) {
        // A cat drawn with another kind's picture fails here even when the counts agree.
        EXPECT_EQ(Deref(cat->Sprite->GetSprite()).Name(), fmt::format("cat_{0}", cat->ID));
        ++counts[cat->ID];
    }
    return counts;
}

Vec2 StageTest::At(Vec2 rPlace) {
    return Stage().StageCamera->WorldToScreen(Vec3(rPlace, 0));
}

} // namespace Game::Testing
