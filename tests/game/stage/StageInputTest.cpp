#include "engine/base/Random.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Silhouette.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/pointer/EventSystem.h"
#include "game/screens/common/ViewName.h"
#include "game/world/stage/StageInputListener.h"
#include "tests/game/stage/StageTest.h"

#include <set>

namespace Game::Testing {
namespace {

using enum SIType;
using testing::ElementsAre;
using testing::IsEmpty;

/// A square of one world unit that notes what it is told, without repeats.
struct Probe : Component {
    void OnInput(const Handle<SpriteRenderer>&, SIType nType, Vec3, Vec3) {
        if (Reports.empty() || Reports.back() != nType)
            Reports.push_back(nType);
    }

    SICallback Callback() { return {this, &Probe::OnInput}; }
    std::vector<SIType> Take() { return std::exchange(Reports, {}); }

    Handle<SpriteRenderer> Square;
    std::vector<SIType> Reports;
};

class StageInput : public StageTest {
protected:
    StageInput() { Begin({}); }

    /// Solid only in the middle half of its width and height.
    static Silhouette Body() {
        constexpr int Side = 128;
        Bitmap picture(Side, Side);
        for (int y = Side / 4; y < Side * 3 / 4; ++y)
            for (int x = Side / 4; x < Side * 3 / 4; ++x)
                picture.At(x, y) = Color32::White;
        return Silhouette::Of(picture);
    }

    /// Without a silhouette, the whole square is solid.
    static Probe& AddProbe(Vec2 rPlace, int nOrder = 0, float fScale = 1, Silhouette rShape = {}) {
        const Handle<SceneObject> object = SceneObject::Create("Probe", Stage().Owner());
        object->SetLocalPosition(Vec3(rPlace, 0));
        Probe& probe = *object->AddComponent<Probe>();
        probe.Square = object->AddComponent<SpriteRenderer>();
        const auto texture = std::make_shared<Texture>(128, 128);
        probe.Square->SetSprite(
            std::make_shared<Sprite>(texture, Rect{Vec2(0), texture->Size()}, Sprite::CentrePivot, Vec4(0), rShape));
        probe.Square->SortingOrder = nOrder;
        StageInputListener::Instance().Register(probe.Square, probe.Callback(), fScale);
        return probe;
    }

    void Swipe(Vec2 rFrom, Vec2 rTo) {
        Drag(rFrom, rTo);
        Play.RunFrame();
    }

    void Touch(Vec2 rPlace) { Play.Tap(Screen::FlipY(At(rPlace))); }
};

TEST_F(StageInput, TellsClicksFromDragsByHowFarTheFingerWent) {
    Probe& probe = AddProbe({0, 0});
    Touch({0, 0});
    EXPECT_THAT(probe.Take(), ElementsAre(DragStart, Click));
    Swipe(At({0, 0}), At({0, 0}) + Vec2(6, 0));
    EXPECT_THAT(probe.Take(), ElementsAre(DragStart, Draging, DragEnd, Click));
    Swipe(At({0, 0}), At({0, 0}) + Vec2(30, 0));
    EXPECT_THAT(probe.Take(), ElementsAre(DragStart, Draging, DragEnd));
}

TEST_F(StageInput, IgnoresTouchesThatBeginOnTheInterfaceOrOnNothing) {
    Probe& inTheOpen = AddProbe({0, 0});
    Probe& underTheBar = AddProbe({0.54f, -4.6f});
    Swipe(At({2, 0}), At({0, 0}));
    Touch({0.54f, -4.6f});
    EXPECT_THAT(inTheOpen.Take(), IsEmpty());
    EXPECT_THAT(underTheBar.Take(), IsEmpty());
}

TEST_F(StageInput, PressesThePictureDrawnOnTopWhereItIsSolidBeforeAnyMargin) {
    // Of two in one sorting order the lower stands in front.
    Probe& back = AddProbe({0, 0.2f}, 5, 1, Body());
    Probe& front = AddProbe({0, 0}, 5, 1, Body());
    Touch({0, 0.1f});
    EXPECT_THAT(front.Take(), ElementsAre(DragStart, Click));
    Touch({0, 0.4f});
    EXPECT_THAT(back.Take(), ElementsAre(DragStart, Click)) << "the margin in front is empty";
    Touch({0.4f, 0.1f});
    EXPECT_THAT(front.Take(), ElementsAre(DragStart, Click)) << "margins only";
    Probe& above = AddProbe({0, 0.2f}, 6, 1, Body());
    Touch({0, 0.1f});
    EXPECT_THAT(above.Take(), ElementsAre(DragStart, Click)) << "a higher order is drawn over a lower place";

    // A box is hit 1.8 times as far out, but there it is all margin.
    Probe& box = AddProbe({-1, 1.5f}, 7, 1.8f, Body());
    Probe& beside = AddProbe({0, 1.5f}, 5, 1, Body());
    Touch({-1.85f, 1.5f});
    EXPECT_THAT(box.Take(), ElementsAre(DragStart, Click));
    Touch({-1.95f, 1.5f});
    EXPECT_THAT(box.Take(), IsEmpty());
    Touch({-0.2f, 1.5f});
    EXPECT_THAT(beside.Take(), ElementsAre(DragStart, Click));
    EXPECT_THAT(box.Take(), IsEmpty());
    EXPECT_THAT(back.Take(), IsEmpty());
    EXPECT_THAT(front.Take(), IsEmpty());
    EXPECT_THAT(above.Take(), IsEmpty());
}

TEST_F(StageInput, TheDebugOverlayCoversTheTouchAreasWhileAFingerIsDown) {
    StageInputListener::Instance().Destroy();
    const Handle<SceneObject> overlay = SceneObject::Create("Overlay");
    overlay->SetActive(false);
    overlay->AddComponent<RectTransform>();
    overlay->AddComponent<Canvas>()->WorldCamera = Stage().StageCamera;
    const Handle<SceneObject> mark = SceneObject::Create("Mark");
    mark->AddComponent<RectTransform>();
    const Handle<StageInputListener> listener = overlay->AddComponent<StageInputListener>();
    listener->StageCamera = Stage().StageCamera;
    listener->DebugTemplate = mark->AddComponent<Image>();
    listener->DebugTemplate->SetImageType(ImageType::Solid);
    overlay->SetActive(true);
    Probe& probe = AddProbe({1, 1}, 0, 2);

    PressAt(At({1, 1}));
    Play.RunFrame();
    ASSERT_EQ(overlay->ChildCount(), 2);
    const Rect area = overlay->Child(1)->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_LT(glm::distance(area.Min, At({0, 0})), 1);
    EXPECT_LT(glm::distance(area.Min + area.Size, At({2, 2})), 1);
    ReleaseAt(At({1, 1}));
    Play.RunFrame();
    EXPECT_EQ(overlay->ChildCount(), 0);
    EXPECT_THAT(probe.Take(), ElementsAre(DragStart, Click));
}

TEST_F(StageInput, ASpriteThatIsRegisteredAgainBeforeItsRemovalStays) {
    StageInputListener& listener = StageInputListener::Instance();
    Probe& probe = AddProbe({0, 0});
    listener.Unregister(probe.Square, probe.Callback());
    listener.Register(probe.Square, probe.Callback());
    Play.RunFrame();
    Touch({0, 0});
    EXPECT_THAT(probe.Take(), ElementsAre(DragStart, Click));

    listener.Unregister(probe.Square, probe.Callback());
    Play.RunFrame();
    Touch({0, 0});
    EXPECT_THAT(probe.Take(), IsEmpty());
}

/// A full map: one cat of each level but the last, held still wherever the walk puts them.
class FullMapInput : public StageTest {
protected:
    struct Spot {
        Vec2 Place;
        /// Of the cats whose pictures are solid there, the lowest on the screen.
        const StageCatObject* Front;
    };

    FullMapInput() {
        Counts cats;
        for (int level = 1; level < CatID::kTopIndex; ++level)
            cats[CatID::kFirstID + level] = 1;
        Begin(cats);
        // A press on a speech bubble goes to the cat that speaks, whatever is behind the bubble.
        Play.Until(ViewName::ChatBubble);
        Play.Get(ViewName::ChatBubble)->SetActive(false);
    }

    void Scatter(std::uint32_t nSeed) {
        Random::Seed(nSeed);
        std::vector<Vec2> places;
        for (int index = 0; index < Stage().GetCurCatsNumber(); ++index)
            places.emplace_back(Stage().RandomInCatMoveRect());
        Stand(places);
        Play.Wait(0.5);
    }

    /// Solid, or empty, a little way round the place as well, whatever the cat's squash does meanwhile.
    static std::optional<bool> SolidityAt(const StageCatObject& rCat, Vec2 rPlace) {
        const float cell = rCat.Sprite->Bounds().Size.x / Silhouette::Side;
        std::set<bool> seen;
        for (const Vec2 step : {Vec2(0), Vec2(cell, 0), Vec2(-cell, 0), Vec2(0, cell), Vec2(0, -cell)})
            seen.insert(rCat.Sprite->IsSolidAt(Vec3(rPlace + step, 0)));
        return seen.size() == 1 ? std::optional(*seen.begin()) : std::nullopt;
    }

    /// Where the badges are shown; a finger on one takes its cat.
    static std::vector<Rect> Badges() {
        std::vector<Rect> badges;
        for (const StageRoot::ShownBadge& badge : Stage().ShownBadges())
            badges.push_back(badge.Place);
        return badges;
    }

    /// A place is no spot when some cat is solid only near it, or when the interface or a badge covers it.
    static std::optional<Spot> SpotAt(Vec2 rPlace, const std::vector<Rect>& rBadges) {
        const auto isOnBadge = [&](const Rect& rBadge) { return rBadge.Contains(rPlace); };
        if (EventSystem::HitTest(At(rPlace)).Target || std::ranges::any_of(rBadges, isOnBadge))
            return std::nullopt;
        std::vector<const StageCatObject*> solid;
        for (const Handle<StageCatObject>& cat : Stage().CatObjs()) {
            const std::optional<bool> isSolid = SolidityAt(*cat, rPlace);
            if (!isSolid)
                return std::nullopt;
            if (*isSolid)
                solid.push_back(cat.Get());
        }
        if (solid.size() < 2)
            return std::nullopt;
        return Spot{rPlace,
                    *std::ranges::min_element(solid, {}, [](const StageCatObject* rCat) { return PlaceOf(*rCat).y; })};
    }

    /// For each two cats whose pictures overlap, the spot nearest the middle of the overlap, if there is one.
    static std::vector<Spot> Overlaps() {
        const std::vector<Rect> badges = Badges();
        constexpr int Steps = 12;
        std::vector<Spot> spots;
        const StageRoot::CatList& cats = Stage().CatObjs();
        for (size_t first = 0; first < cats.size(); ++first)
            for (size_t second = first + 1; second < cats.size(); ++second) {
                const Rect overlap = cats[first]->Sprite->Bounds().Intersection(cats[second]->Sprite->Bounds());
                if (overlap.IsEmpty())
                    continue;
                std::optional<Spot> best;
                for (int x = 0; x <= Steps; ++x)
                    for (int y = 0; y <= Steps; ++y) {
                        const Vec2 place = overlap.Min + overlap.Size * Vec2(x, y) / float(Steps);
                        const std::optional<Spot> spot = SpotAt(place, badges);
                        const bool isBetter = !best || glm::distance(place, overlap.Center()) <
                                                           glm::distance(best->Place, overlap.Center());
                        if (spot && isBetter)
                            best = spot;
                    }
                if (best)
                    spots.push_back(*best);
            }
        return spots;
    }

    /// Which cats stand elsewhere after the finger pulled at the place. The one that moved goes back, and faces the
    /// way it did.
    std::vector<const StageCatObject*> Pull(Vec2 rPlace) {
        std::vector<Vec2> places;
        std::vector<bool> flips;
        for (const Handle<StageCatObject>& cat : Stage().CatObjs()) {
            places.push_back(PlaceOf(*cat));
            flips.push_back(cat->Sprite->FlipX);
        }
        // Towards the middle, away from the walking area's borders.
        const Vec2 from = At(rPlace);
        const Vec2 away = At(Vec2(0)) - from;
        Drag(from, from + (glm::length(away) < 1 ? Vec2(30, 0) : 30.0f * glm::normalize(away)));
        Play.RunFrame();
        std::vector<const StageCatObject*> moved;
        for (size_t index = 0; index < places.size(); ++index)
            if (glm::distance(PlaceOf(CatAt(index)), places[index]) > 0.01f)
                moved.push_back(&CatAt(index));
        Stand(places);
        for (size_t index = 0; index < flips.size(); ++index)
            CatAt(index).Sprite->FlipX = flips[index];
        return moved;
    }
};

TEST_F(FullMapInput, WhereTwoCatsOverlapTheFingerTakesTheOneDrawnInFront) {
    ASSERT_EQ(Stage().GetCurCatsNumber(), 24);
    ASSERT_TRUE(CatAt(0).Sprite->GetSprite()->Shape().IsKnown());
    int pulls = 0;
    for (const std::uint32_t seed : {1, 2, 3, 4, 5}) {
        Scatter(seed);
        for (const Spot& found : Overlaps()) {
            // A cat squashes as it drops gold, which may have moved an edge of its picture since.
            const std::optional<Spot> spot = SpotAt(found.Place, Badges());
            if (!spot)
                continue;
            EXPECT_THAT(Pull(spot->Place), ElementsAre(spot->Front))
                << "seed " << seed << ", at " << spot->Place.x << ", " << spot->Place.y << ", cat " << spot->Front->ID;
            ++pulls;
        }
    }
    EXPECT_GT(pulls, 20) << "the maps were too sparse to tell";
}

/// Which of the stage's cats stand elsewhere after a finger pulled at that screen point.
std::vector<const StageCatObject*> PullAt(Drive::Driver& rPlay, Vec2 rFrom) {
    std::vector<Vec2> before;
    for (const Handle<StageCatObject>& cat : StageRoot::Instance().CatObjs())
        before.emplace_back(cat->Owner()->LocalPosition());
    Drag(rFrom, rFrom + Vec2(40, 0));
    rPlay.RunFrame();
    std::vector<const StageCatObject*> moved;
    for (size_t index = 0; index < before.size(); ++index) {
        const StageCatObject& cat = *StageRoot::Instance().CatObjs().at(index);
        if (glm::distance(Vec2(cat.Owner()->LocalPosition()), before[index]) > 0.01f)
            moved.push_back(&cat);
    }
    return moved;
}

class BadgePress : public StageTest {
protected:
    BadgePress() { Begin({{10101, 1}, {10102, 1}}); }
};

TEST_F(BadgePress, APressOnABadgeTakesItsCatAndNotTheCatInFrontThatTheBadgeLiesOver) {
    StageCatObject& behind = CatAt(0);
    StageCatObject& front = CatAt(1);
    Stand({{0, 1}, {0, 1}});
    Play.RunFrame();
    front.Owner()->SetLocalPosition(Vec3(Stage().ShownBadgeOf(behind).value().Center(), 0));
    Play.RunFrame();
    const Vec2 badge = Stage().ShownBadgeOf(behind).value().Center();
    ASSERT_TRUE(front.Sprite->IsSolidAt(Vec3(badge, 0)));

    EXPECT_THAT(PullAt(Play, At(badge)), ElementsAre(&behind));
    EXPECT_THAT(PullAt(Play, At(Vec2(PlaceOf(front)) + Vec2(0, 0.3f))), ElementsAre(&front)) << "above the badge";
}

/// Two cats of different kinds, one of them speaking. Its bubble lets touches through to the stage.
class SpeechBubble : public StageTest {
protected:
    SpeechBubble() {
        Begin({{10101, 1}, {10102, 1}});
        Play.Until("Speaker/Bubble");
        Play.RunFrame();
    }

    RectTransform& Bubble() { return *Play.Get("Speaker/Bubble")->GetComponent<RectTransform>(); }

    /// The bubble hangs from the top left corner of its cat, where that stood when the bubble last moved.
    StageCatObject& Speaker() {
        const Vec3 corner = Play.Get("Speaker")->LocalPosition();
        for (int index = 0; index < Stage().GetCurCatsNumber(); ++index)
            if (glm::distance(Stage().GetOneCatsPosFromStageForChat(index), corner) < 5)
                return CatAt(index);
        throw std::logic_error("No cat speaks");
    }

    std::vector<const StageCatObject*> PullAtBubble() { return PullAt(Play, Bubble().ScreenRect().Center()); }
};

TEST_F(SpeechBubble, APressOnItGoesToItsOwnCatOrToNothingButNeverToTheCatBehindIt) {
    StageCatObject& speaker = Speaker();
    StageCatObject& behind = &speaker == &CatAt(0) ? CatAt(1) : CatAt(0);
    Stand({{0, 0}, {0, 0}});
    speaker.Owner()->SetLocalPosition({1.2f, -1.2f, 0});
    Play.RunFrame();
    const Vec3 middle = Stage().StageCamera->ScreenToWorld(Bubble().ScreenRect().Center());
    behind.Owner()->SetLocalPosition(Vec3(Vec2(middle), 0));
    Play.RunFrame();
    ASSERT_TRUE(behind.Sprite->IsSolidAt(Stage().StageCamera->ScreenToWorld(Bubble().ScreenRect().Center())));

    EXPECT_THAT(PullAtBubble(), ElementsAre(&speaker));
    // Out of play, the speaker answers no touch, and its bubble still stands for it.
    speaker.Unitialize();
    Play.RunFrame();
    EXPECT_THAT(PullAtBubble(), IsEmpty());
}

} // namespace
} // namespace Game::Testing
