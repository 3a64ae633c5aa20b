/*
 * Plays the game by rules instead of by chance. Each Act goes down a fixed list of steps, and the
 * first that reports something to do ends the turn; if none does, the player waits for gold. The
 * steps read the scene and the player's data to decide, but act only through the driver. What lies
 * on top of the stage comes first, since it would catch touches meant for the things below, and
 * merging comes before buying, which needs room on the map.
 */
#include "tests/game/playthrough/TouchPlayer.h"

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/cattery/ShopRules.h"
#include "game/screens/common/Lookup.h"
#include "game/screens/common/ViewName.h"
#include "game/world/stage/StageCatObject.h"
#include "game/world/stage/StageRoot.h"
#include "game/world/tutorial/GameNavigation.h"
#include "tools/drive/Inspection.h"

namespace Game::Testing {
namespace {

/// Long enough for a pop-up to open and ease in.
constexpr double MomentSeconds = 0.3;
constexpr double BreakSeconds = 3600;
/// This many of the shop's best cat merge into one like the player's best.
constexpr int CatsPerVisit = 1 << ShopRules::LevelsBehind;
// At this step of the tutorial a tap on the rim is not enough; two cats have to be merged.
constexpr int MergingLesson = 4;

/// The button that takes a pop-up away.
std::string_view WayOutOf(std::string_view rViewName) {
    // Pop-ups not listed here give an empty name, and AnswerPopup then looks for their CloseBtn.
    static const std::map<std::string_view, std::string_view> buttons{{ViewName::NewCat, "ReceiveBtn"},
                                                                      {ViewName::Gift, ViewName::Gift},
                                                                      {ViewName::PlanetComplete, "MoveToNextBtn"}};
    return buttons.contains(rViewName) ? buttons.at(rViewName) : "";
}

Handle<SceneObject> Shown(std::string_view rPath) {
    return Scene::Current().Find(rPath);
}

Handle<SceneObject> TopPopup() {
    // The last child is the one on top. The root itself must be in the scene.
    const auto popups = Shown("__popupRoot")->Children();
    return popups.empty() ? nullptr : popups.back();
}

/// The active objects of that name below the root, from the first to the last.
std::vector<Handle<SceneObject>> AllNamed(const SceneObject& rRoot, std::string_view rName) {
    std::vector<Handle<SceneObject>> found;
    for (const Handle<RectTransform>& rect : rRoot.GetComponentsInChildren<RectTransform>())
        if (rect->Owner()->Name() == rName)
            found.push_back(rect->Owner());
    return found;
}

bool OwnsTimeAway() {
    // There may be no entry for the technology yet, which counts as not owned.
    const Tech* tech = Player::Instance().GetTechByID(RofTechRow::OfflineTechID);
    return tech && tech->Level > 0;
}

bool CanBuyCat() {
    Player& player = Player::Instance();
    Planet& planet = Deref(player.StageMgr.GetCurPlanet());
    // This is the cat that BuyCats goes for, so its price decides. Once the next planet is open,
    // nothing more is bought on this one.
    const RofCatRow& cat = Lookup::CatOf(planet.PlanetID, ShopRules::BestLevelOnSale(Lookup::BestCatLevel()));
    return !player.CanMoveNextPlanet() && !planet.CurMap().IsCatNumFull() &&
           player.Data().Gold >= Lookup::CurrentPrice(cat);
}

} // namespace

void TouchPlayer::Act() {
    if (!(CloseAdvert() || FollowTutorial() || AnswerPopup() || Land() || Merge() || OpenBox() || ResearchTimeAway() ||
          BuyCats()))
        WaitForGold();
    // Gives whatever the touch set off time to appear, so that the next Act sees it.
    mPlay.Wait(MomentSeconds);
}

bool TouchPlayer::CloseAdvert() {
    if (Shown("AdvertCard/Close"))
        mPlay.Tap("AdvertCard/Close");
    // Asked after the tap: a card that is still there, perhaps without its button yet, takes up
    // the turn, and one that has gone lets Act move on.
    return static_cast<bool>(Shown("AdvertCard"));
}

bool TouchPlayer::FollowTutorial() {
    // A mask without a rim means the tutorial has nothing to touch yet, so the turn is spent
    // waiting.
    if (!Shown("Tutorial/FocusRim"))
        return static_cast<bool>(Shown("Tutorial/Mask"));
    if (Player::Instance().Data().GameNavigationStep == MergingLesson)
        Merge();
    else
        mPlay.Tap("Tutorial/FocusRim");
    return true;
}

bool TouchPlayer::AnswerPopup() {
    const Handle<SceneObject> popup = TopPopup();
    if (!popup)
        return false;
    const std::string_view button = WayOutOf(popup->Name());
    // Throws if the pop-up has no such button, which ends the run at once instead of letting it
    // get stuck.
    Tap(button.empty() ? AllNamed(*popup, "CloseBtn").at(0) : Shown(button));
    return true;
}

bool TouchPlayer::Land() {
    if (Shown("EnterIntoBtn"))
        mPlay.Tap("EnterIntoBtn");
    return static_cast<bool>(Shown("PlanetPreview"));
}

bool TouchPlayer::Merge() {
    std::map<int, std::string> firstOfKind;
    for (const Handle<StageCatObject>& cat : StageRoot::Instance().CatObjs()) {
        if (!cat->Owner()->IsActive())
            continue;
        // Remembers the first cat of each ID and leaves an earlier entry as it is, so the second
        // of a kind is dragged onto the first.
        const auto [first, isFirst] = firstOfKind.try_emplace(cat->ID, cat->Owner()->Name());
        if (isFirst)
            continue;
        mPlay.Drag(std::string(cat->Owner()->Name()), first->second);
        // Only one merge in a turn, as the drag may change the list that this loop runs over.
        return true;
    }
    return false;
}

bool TouchPlayer::OpenBox() {
    const std::vector<CatSpawnBox>& boxes = StageRoot::Instance().CatSpawnObjects;
    if (boxes.empty())
        return false;
    Tap(boxes.front().GO);
    return true;
}

bool TouchPlayer::ResearchTimeAway() {
    Player& player = Player::Instance();
    const RofTechLevelRow& offer = Deref(RofManager::Instance().FindTechLevel(RofTechRow::OfflineTechID, 0));
    // Level 0 is the offer for the first purchase, so once the technology is owned this step never
    // applies again.
    if (OwnsTimeAway() || player.StageMgr.GetTotalCatsType() < offer.UnlockCatNum || player.Data().Gold < offer.Price)
        return false;
    // Technology IDs start at 1 and the items at 0. If another pop-up came between, the turn still
    // counts as used, and the next one answers it.
    if (Open("TechnologyBtn", ViewName::Technology))
        Tap(AllNamed(*TopPopup(), "Item(Clone)").at(RofTechRow::OfflineTechID - 1)->Find("UpgradeBtn"));
    return true;
}

bool TouchPlayer::BuyCats() {
    if (!GameNavigation::IsUnlockTechnology() || !CanBuyCat())
        return false;
    if (!Open("CatteryBtn", ViewName::CatShop))
        return true;
    // Everything is asked again before each tap: a purchase takes gold and room, and another
    // pop-up may cover the shop. The last button belongs to the best cat on sale.
    for (int count = 0; count < CatsPerVisit && CanBuyCat() && TopPopup()->Name() == ViewName::CatShop; ++count)
        Tap(AllNamed(*TopPopup(), "UpgradeBtn").back());
    return true;
}

void TouchPlayer::WaitForGold() {
    // An hour away is worth it only once time away is owned. Otherwise the moment in Act is all
    // the waiting there is.
    if (OwnsTimeAway() && !Player::Instance().CanMoveNextPlanet())
        mPlay.Away(BreakSeconds);
}

bool TouchPlayer::Open(std::string_view rButton, const char* rViewName) {
    mPlay.Tap(rButton);
    mPlay.Wait(MomentSeconds);
    return TopPopup() && TopPopup()->Name() == rViewName;
}

void TouchPlayer::Tap(const Handle<SceneObject>& rObject) {
    // The driver takes window points, so the centre is used without a flip. An object without a
    // rectangle throws here.
    mPlay.Tap(Drive::WindowRect(*rObject).value().Center());
}

} // namespace Game::Testing
