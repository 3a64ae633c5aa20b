/*
 * Tests the stage as a whole against the player's data: building and switching maps, the walking
 * area, boxes, gold drops, effects, pools and draw calls. A case usually fills the map with Begin,
 * acts on the stage directly or by a tap, and ends with ExpectStageEqualsModel, which also lets a
 * running switch finish. Errors that a case provokes are allowed before the act that causes them.
 * The lengths of the waits matter, because some checks look at a switch or a drop halfway.
 */
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/tables/RofManager.h"
#include "game/world/stage/StageAnimObject.h"
#include "tests/game/stage/StageTest.h"

namespace Game::Testing {
namespace {

class TheStage : public StageTest {
protected:
    // During a switch Planet0 already shows the new map, while Planet1 carries the old picture and
    // is emptied at the end.
    static std::string Background() { return Deref(Stage().Planet0->GetSprite()).Name(); }

    // Moves the box to a fixed place first, so that the tap does not depend on where it was
    // spawned.
    void TapFirstBox() {
        Stage().CatSpawnObjects.at(0).GO->SetLocalPosition({0, 2.6f, 0});
        TapAt(At({0, 2.6f}));
        Play.RunFrame();
    }

    /// The picture of a new drop at that speed-up ratio.
    static std::string HeapAt(int nRatio) {
        // The new drop is found as the last child of CatGold, so nothing may be added there in
        // between.
        Stage().SpawnGold(Vec3(0), 0, true, 10101, 1, nRatio);
        return Stage().CatGold->Children().back()->GetComponentInChildren<SpriteRenderer>()->GetSprite()->Name();
    }
};

TEST_F(TheStage, BuildsTheMapWithItsOwnSuperBoxesOnly) {
    Begin({{10102, 3}, {10112, 1}}, 2);
    Player::Instance().AddSuperBox(2);
    // This one belongs to another planet, so it must stay in the player's data without appearing
    // on the shown map.
    Player::Instance().Data().SuperBox.push_back(10203);
    ExpectStageEqualsModel();
    EXPECT_EQ(Play.Get("10102-2"), CatAt(2).Owner());
    EXPECT_EQ(CatAt(3).SpNum->GetSprite()->Name(), "cats_01_num12");
    for (const Handle<SpriteRenderer>& part : {CatAt(3).SpNum, CatAt(3).Shadow})
        EXPECT_EQ(part->GetSprite()->GetTexture(), CatAt(3).Sprite->GetSprite()->GetTexture())
            << "a crowd of cats takes one draw call";

    // The old cats must be gone as soon as the call returns, before the switch has played out.
    for (const int planet : {2, 1}) {
        Stage().UpdateMap(planet, 0);
        EXPECT_EQ(Stage().GetCurCatsNumber(), 0);
        ExpectStageEqualsModel();
    }
}

TEST_F(TheStage, StaysAsItIsForAnUnknownMapOrTheShownOne) {
    Begin({{10101, 1}});
    Play.AllowError("无法找到需要显示的");
    // No switch starts in these cases, so there is no completion to report either.
    const auto fail = [] { ADD_FAILURE() << "the callback ran"; };
    Stage().UpdateMap(0, 0, fail);
    Stage().UpdateMap(99, 0, fail);
    EXPECT_TRUE(TookErrors("星球 PlanetID:99"));
    Stage().UpdateMap(1, 7, fail);
    EXPECT_TRUE(TookErrors("地图 PlanetID:1 MapID:7"));
    EXPECT_FALSE(Stage().IsSwitching);
    ExpectStageEqualsModel();
}

TEST_F(TheStage, TheLastOfOverlappingSwitchesDecides) {
    Begin({{10101, 2}}, 1);
    int completions = 0;
    Stage().UpdateMap(2, 1, [&] { ++completions; });
    Play.Wait(0.3);
    Stage().UpdateMap(3, 1, [&] { ++completions; });
    Play.Wait(0.35);
    // At 0.65 seconds one callback has run although the stage is still switching: an overtaken
    // switch still reports its completion, but does not end the later one.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Stage().IsSwitching);
    EXPECT_EQ(Stage().GetCurCatsNumber(), 0);

    // The comparison sees the second switch through, which is why its completion is counted below
    // without another wait.
    ExpectStageEqualsModel();
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(Stage().IsSwitching);
    EXPECT_EQ(Background(), "bg_03");
    EXPECT_EQ(Stage().Planet1->GetSprite(), nullptr);
}

TEST_F(TheStage, GoingBackToAnEarlierMapShrinksTheOldPictureOffTheNew) {
    Begin({{10101, 1}});
    // The shipped planets have one map each, so this one poses as a second while the switch starts.
    Stage().CurrentMap->MapID = 2;
    Stage().UpdateMap(2, 1);
    // The real number is put back once the switch has begun, so that the map can be found under it
    // again.
    Player::Instance().StageMgr.Planets.at(0).Maps.at(0).MapID = 1;
    Play.Wait(0.3);
    EXPECT_EQ(Background(), "bg_02");
    EXPECT_EQ(Deref(Stage().Planet1->GetSprite()).Name(), "bg_01");
    // The old picture shrinks and rises, uncovering the new one that already lies in Planet0.
    EXPECT_LT(Stage().Planet1->Owner()->LocalScale().x, 1);
    EXPECT_GT(PlaceOf(*Stage().Planet1).y, 0);
    ExpectStageEqualsModel();
    EXPECT_EQ(Stage().Planet1->GetSprite(), nullptr);
}

TEST_F(TheStage, TheWalkingAreaIncludesItsBorder) {
    for (const Vec3 corner : {Stage().CatMoveMin->LocalPosition(), Stage().CatMoveMax->LocalPosition()}) {
        // Depth plays no part, so a corner moved by 9 in z is still inside. The factor 1.01 below
        // leads outwards at both corners because the lower one has negative coordinates and the
        // upper one positive.
        EXPECT_FALSE(Stage().IsOutOfRange(corner + Vec3(0, 0, 9)));
        EXPECT_TRUE(Stage().IsOutOfRange(corner * Vec3(1.01f, 1, 1)));
        EXPECT_TRUE(Stage().IsOutOfRange(corner * Vec3(1, 1.01f, 1)));
    }
}

TEST_F(TheStage, TakesOverTheSlotsOfAnotherMap) {
    Begin({{10101, 1}});
    Map other;
    other.Cats[3] = {10103, 2};
    // The other map's slots replace the current ones instead of adding to them, so the 10101 is
    // gone afterwards.
    Stage().UpdateCurrentMapCatCount(EventArg::Of(&other));
    EXPECT_EQ(Home().GetCatNum(10101), 0);
    EXPECT_EQ(Home().GetCatNum(10103), 2);
}

TEST_F(TheStage, ASuperBoxOpensOnlyWhileThereIsRoomToSpare) {
    Begin({{10105, 19}}, 0);
    Player::Instance().Data().SuperBox = {10105, 10105};
    EventManager::Instance().Distribute(GameEvent::STAGE_NEW_SUPER_BOX, 10105, 2);
    Home().AddBoxes(3);
    Play.RunFrame();
    TapFirstBox();
    EXPECT_EQ(CatAt(19).Owner()->Name(), "10105-19");
    // The first tap made the twentieth cat. At 20 the super box stays shut and remains in the
    // player's list, although a map can hold 24 cats, as other cases here show.
    TapFirstBox();
    ExpectStageEqualsModel();
    EXPECT_EQ(Home().CatNum(), 20);
    EXPECT_THAT(Player::Instance().Data().SuperBox, testing::ElementsAre(10105));
}

TEST_F(TheStage, ABoxThatTheWorldRefusesIsGoneAllTheSame) {
    Begin({{10101, 24}}, 1);
    Play.AllowError("无法开启箱子");
    // With 24 cats the world refuses and logs an error, yet the box must vanish from the stage and
    // the data alike.
    TapFirstBox();
    EXPECT_TRUE(TookErrors("无法开启箱子"));
    ExpectStageEqualsModel();
}

TEST_F(TheStage, EqualsTheWorldAfterAStormOfBoxesMergesDragsAndSwitches) {
    Begin({{10101, 6}, {10102, 3}, {10110, 2}, {10111, 3}}, 2);
    for (int round = 1; round <= 240; ++round) {
        switch (Random::Range(0, 5)) {
        case 0: Home().AddBoxes(Home().IsCatNumFull() ? 0 : 1); break;
        case 1: Home().OpenBox(true); break;
        case 2: Home().AutoCompoundCat(); break;
        case 3: Drag(At(Stage().RandomInCatMoveRect()), At(Stage().RandomInCatMoveRect()), 2); break;
        // In rounds 15, 30 and so on a switch goes to planet 2, otherwise to planet 1, which
        // changes nothing while that is shown.
        default: Stage().UpdateMap(round % 15 == 0 ? 2 : 1, 1);
        }
        Play.Wait(Random::Range(0.0f, 0.1f));
        // Compared four times in 240 rounds, so that operations mostly pile up on an unsettled
        // stage.
        if (round % 60 == 0)
            ExpectStageEqualsModel();
    }
}

TEST_F(TheStage, ADropAnnouncesItsWorthAfterASecondOnTheSideItFaces) {
    Begin({});
    const auto drops = std::make_shared<std::vector<std::pair<Vec3, double>>>();
    EventManager::Instance().Binding(GameEvent::STAGE_SPAWN_GOLD, [drops](const EventArg& rArg) {
        drops->emplace_back(rArg.Get<Vec3>(0), rArg.Get<double>(1));
    });
    Stage().SpawnGold(Vec3(0), 0, true, 10102, 2, 1);
    Stage().SpawnGold(Vec3(0), 0, false, 10102, 0, 1);
    // There is no cat 77 in the table, so this drop announces nothing, but its object still
    // returns to the pool as the third.
    Stage().SpawnGold(Vec3(0), 0, true, 77, 2, 1);
    Play.Wait(0.9);
    EXPECT_THAT(*drops, testing::IsEmpty());
    Play.Wait(0.6);
    ASSERT_EQ(drops->size(), 2U);
    EXPECT_EQ(drops->at(0).second, 2 * RofManager::Instance().RofCatTable().GetDataByID(10102)->Pps);
    // A count of zero is worth 1, not nothing.
    EXPECT_EQ(drops->at(1).second, 1);
    EXPECT_GT(drops->at(0).first.x, 0);
    EXPECT_LT(drops->at(1).first.x, 0);
    EXPECT_EQ(Stage().GoldSpawnAO->Pool->RootGo()->ChildCount(), 3);
}

TEST_F(TheStage, TheHeapFollowsTheRatioAsFarAsThereArePictures) {
    Begin({});
    // Ratio 2 takes the picture at index 1. Ratios of zero and below stay at the first picture,
    // and 15 stops at the last.
    for (const auto& [ratio, heap] :
         std::map<int, std::string>{{-3, "poop0"}, {0, "poop0"}, {2, "poop1"}, {15, "poop4"}})
        EXPECT_EQ(HeapAt(ratio), heap) << ratio;
    Stage().PoopSprites.resize(2);
    EXPECT_EQ(HeapAt(5), "poop1");
    // Even an empty list must give a picture, so poop0 is expected here too.
    Stage().PoopSprites.clear();
    EXPECT_EQ(HeapAt(5), "poop0");
}

TEST_F(TheStage, ACatWithoutATableRowStandsStillAndDropsNothing) {
    Begin({});
    const Handle<StageCatObject> cat = Stage().AddCat(10199, 0, {1, 1, 0}, false, false);
    Play.Wait(6);
    EXPECT_EQ(PlaceOf(*cat), Vec2(1, 1));
    // Adds the finished drops in the pool to those still lying on the stage, so none made during
    // the 6 seconds can be missed.
    EXPECT_EQ(Stage().GoldSpawnAO->Pool->RootGo()->ChildCount() + Stage().CatGold->ChildCount(), 0);
    // The player's data knows nothing of this cat, so it has to leave with its map before the two
    // sides can be compared.
    Stage().UpdateMap(2, 1);
    ExpectStageEqualsModel();
}

TEST_F(TheStage, AnEffectThatCannotBeLoadedPlaysAsAStandIn) {
    Play.AllowError("Lost");
    const auto effect = std::make_shared<StageAnimObject>("game/scene/magnet.ab", "Lost", "Anim", Stage().CatGold);
    const Task<> loading = effect->Initialize();
    // Loading must finish in spite of the error, and the end of the effect must still be reported,
    // or whoever waits for it would wait forever.
    Play.Until([&] { return loading.IsDone(); }, "the effect");
    EXPECT_THAT(LogCapture::Current().TakeErrors(), testing::Contains("game/scene/magnet.ab@Lost 加载失败."));
    bool hasEnded = false;
    effect->AsyncSpawnAnim(Vec3(0), [&] { hasEnded = true; });
    Play.Until([&] { return hasEnded; }, "its end");
}

TEST_F(TheStage, StarsAndLeavingCatsGoBackToTheirPools) {
    Begin({{10101, 1}});
    Stage().MapPoints = {Stage().CatMoveMin, Stage().CatMoveMax};
    Stage().PlayNextMapCat(&CatAt(0));
    Stage().SpawnStar();
    // At 0.3 seconds both are caught on their way, the cat still under Cats and the star already
    // falling; by 2.8 seconds each has returned to its pool.
    Play.Wait(0.3);
    EXPECT_EQ(Stage().Cats->ChildCount(), 1);
    EXPECT_LT(Stage().StarParent->Child(0)->LocalPosition().y, 5);
    Play.Wait(2.5);
    EXPECT_EQ(Stage().CatPool->RootGo()->ChildCount(), 1);
    EXPECT_EQ(Stage().StarPool->RootGo()->ChildCount(), 1);
}

TEST_F(TheStage, AFullMapWithTheHudStaysWithinTwentyDrawCalls) {
    Begin({{10101, 5}, {10105, 5}, {10109, 5}, {10120, 4}}, 5);
    std::size_t most = 0;
    DrawList list;
    for (int sample = 0; sample < 60; ++sample) {
        Play.Wait(0.25);
        std::size_t calls = 0;
        for (const Handle<Camera>& camera : Camera::Running()) {
            Graphics::Collect(*camera, list);
            calls += list.Batches().size();
        }
        // Keeps the worst of 60 samples over 15 seconds, each summed over all running cameras,
        // because an average would hide a short peak.
        most = std::max(most, calls);
    }
    RecordProperty("draw_calls", static_cast<int>(most));
    EXPECT_LE(most, 20U);
}

} // namespace
} // namespace Game::Testing
