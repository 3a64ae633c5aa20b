/*
 * Builds the ordered list of tutorial steps that GameNavigation walks through. Each small function
 * fills in one kind of step: what the overlay shows, which event starts it, which one completes it
 * and which view closes afterwards. The table strings them together, and GameNavigations hands it
 * out for reading and changing. Since the player's progress is saved as an index into the table,
 * inserting, removing or moving a step changes what existing saves mean.
 */
#include "game/world/tutorial/GameNavigationConfig.h"

#include "engine/base/Runtime.h"
#include "game/flow/Text.h"
#include "game/world/CatID.h"

namespace Game::GameNavigationConfig {
namespace {

// The button paths are looked up in the scene at run time, so they must follow the names of its
// objects. While a path finds nothing, the overlay stays hidden.
constexpr const char* ShopButton = "UIRoot/RootCanvas/__dynamicRoot/MainPanel/BottomPanel/BottomPanelBG/CatteryBtn";
constexpr const char* BuyCatButton =
    "UIRoot/RootCanvas/__popupRoot/CatteryPanelMessageBox/BottomPanel/DetailList/Content/Item(Clone)/UpgradeBtn";
constexpr const char* TechButton = "UIRoot/RootCanvas/__dynamicRoot/MainPanel/BottomPanel/BottomPanelBG/TechnologyBtn";
constexpr const char* BuyTechButton =
    "UIRoot/RootCanvas/__popupRoot/TechnologyPanelMessageBox/ContentPanel/DetailList/Content/Item(Clone)/UpgradeBtn";

// View names are compared whole with the name that the open and close events carry.
constexpr const char* ShopView = "CatteryPanelMessageBox";
constexpr const char* TechView = "TechnologyPanelMessageBox";
constexpr const char* NewCatView = "OVNewCatToShare";

// An offset of exactly zero means that no hand is shown, so the 1 keeps the hand visible while
// barely moving it.
constexpr Vec3 InTheHole{0, 1, 0};
constexpr const char* Tapping = "FocusArray";
constexpr Vec3 Above{0, 313, 0};
constexpr Vec3 Below{0, -313, 0};

// Counts up from kFirstID, which itself would be level 0; level 1 is the ID after it.
constexpr int CatOfLevel(int nLevel) {
    return CatID::kFirstID + nLevel;
}

GameNavigationStep OpenTheBox() {
    return {.FocusSize = {120, 120},
            .FocusOffset = InTheHole,
            .FocusArrayAnim = Tapping,
            .CatPositions = {Vec3(0)},
            .TipsPosition = Above,
            .TipsTextID = Text::GuideOpenBox,
            .TriggerType = GNSTriggerType::OpenView,
            .TriggerViewName = "MainPanel",
            .NextStepType = GNSNextStepType::UnlockCat,
            .NextStepCatId = CatOfLevel(1)};
}

GameNavigationStep AnnounceTheShop() {
    return {.Type = GNSType::UnlockCatterHome, .TriggerType = GNSTriggerType::CloseView, .TriggerViewName = NewCatView};
}

// Sets no focus size or position, because FollowButton takes both from the button each time.
GameNavigationStep OpenView(const char* rViewName, const char* rButtonPath, int nTipID) {
    return {.FocusButtonPath = rButtonPath,
            .FocusOffset = InTheHole,
            .FocusArrayAnim = Tapping,
            .TipsPosition = Below,
            .TipsTextID = nTipID,
            .NextStepType = GNSNextStepType::OpenView,
            .NextStepViewName = rViewName};
}

// Only buying the cat of level 1 completes the step; the shop is then closed.
GameNavigationStep BuyACat() {
    return {.FocusButtonPath = BuyCatButton,
            .FocusOffset = InTheHole,
            .FocusArrayAnim = Tapping,
            .NextStepType = GNSNextStepType::BuyCat,
            .NextStepCatId = CatOfLevel(1),
            .PostCloseView = ShopView};
}

// Places two cats at either side of the centre and limits dragging to the x axis. The step ends
// when the cat of level 2 is unlocked, not at the drop itself. The hole's size is a minimum, as
// HoleOf enlarges it if the cats or their badges would stick out.
GameNavigationStep MergeTwoCats() {
    return {.FocusSize = {768, 320},
            .FocusOffset = {-145, 1, 0},
            .FocusArrayAnim = "DragCat",
            .CatPositions = {{-1, 0, 0}, {1, 0, 0}},
            .CatDragMoveLimit = {1, 0, 0},
            .TipsPosition = Above,
            .TipsTextID = Text::GuideMerge,
            .TriggerViewName = ShopView,
            .NextStepType = GNSNextStepType::UnlockCat,
            .NextStepCatId = CatOfLevel(2)};
}

// Waits until the view announcing the new cat is closed. With a click count of 1, the first tap on
// that cat brings the count to 0 and completes the step.
GameNavigationStep TapTheCat() {
    return {.FocusSize = {180, 180},
            .FocusOffset = InTheHole,
            .FocusArrayAnim = Tapping,
            .CatPositions = {Vec3(0)},
            .CatDragMoveLimit = Vec3(0),
            .TipsPosition = Below,
            .TipsTextID = Text::GuideTapCat,
            .TriggerType = GNSTriggerType::CloseView,
            .TriggerViewName = NewCatView,
            .NextStepType = GNSNextStepType::ClickCat,
            .NextStepCatId = CatOfLevel(2),
            .NextStepClickCount = 1};
}

GameNavigationStep BuyATechnology() {
    return {.FocusButtonPath = BuyTechButton,
            .FocusOffset = InTheHole,
            .FocusArrayAnim = Tapping,
            .NextStepType = GNSNextStepType::UnlockTechnology,
            .NextStepTechId = 1,
            .PostCloseView = TechView};
}

// UnlockCatDelay accepts the given cat or a higher ID. A step for level 3 also starts on an event
// for level 5, so a player who is already further on does not get stuck.
GameNavigationStep AnnounceAtLevel(GNSType nFeature, int nLevel) {
    return {.Type = nFeature, .TriggerType = GNSTriggerType::UnlockCatDelay, .TriggerCatId = CatOfLevel(nLevel)};
}

struct Table {
    // The order is also the order in which features open, since IsAnnounced compares the saved
    // index with the position of the announcing step.
    std::vector<GameNavigationStep> Steps{
        OpenTheBox(),
        AnnounceTheShop(),
        OpenView(ShopView, ShopButton, Text::GuideOpenShop),
        BuyACat(),
        MergeTwoCats(),
        TapTheCat(),
        {.Type = GNSType::UnlockTechnology},
        OpenView(TechView, TechButton, Text::GuideOpenTechnology),
        BuyATechnology(),
        AnnounceAtLevel(GNSType::UnlockSpeedUp, 3),
        AnnounceAtLevel(GNSType::UnlockTurtable, 10),
        AnnounceAtLevel(GNSType::UnlockCosmos, 15),
    };
};

} // namespace

// GameNavigation keeps a pointer to its current step, so Steps must not grow or be reallocated
// once handed out.
std::span<GameNavigationStep> GameNavigations() {
    return Runtime::Local<Table>().Steps;
}

} // namespace Game::GameNavigationConfig
