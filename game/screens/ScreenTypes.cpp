/*
 * Registers the classes behind the game's screens with the type module, so that view templates can
 * refer to them by name. RegisterScreenTypes is the one entry point and passes the same module to
 * a helper for each group of screens. Each entry pairs a class with its kind as the second
 * template argument: ViewModel for what a view shows, ViewController for what drives it, GameMB
 * for data objects and Component for the rest. The strings repeat the class names letter for
 * letter, odd spellings included.
 */
#include "game/screens/ScreenTypes.h"

#include "engine/reflect/TypeModule.h"
#include "game/screens/avatar/HeadIconPanelController.h"
#include "game/screens/cattery/CatteryPanelMBController.h"
#include "game/screens/cosmos/CosmosPanelController.h"
#include "game/screens/developer/BGTestController.h"
#include "game/screens/developer/GMController.h"
#include "game/screens/developer/MainFrameController.h"
#include "game/screens/developer/TestController.h"
#include "game/screens/exchange/DiamondPanelMBController.h"
#include "game/screens/exchange/ShopTipMBViewController.h"
#include "game/screens/exchange/TradeSuccessfulMBController.h"
#include "game/screens/floating/FlowChatTextBoxController.h"
#include "game/screens/floating/FlowMoneyTextBoxController.h"
#include "game/screens/gift/CommonGiftController.h"
#include "game/screens/goldunits/GoldPanelMBController.h"
#include "game/screens/handbook/HandBookMBController.h"
#include "game/screens/hint/TurnTableTipMBViewController.h"
#include "game/screens/leaderboard/RankListPanelMessageBoxController.h"
#include "game/screens/main/MainPanelController.h"
#include "game/screens/main/MainPanelData.h"
#include "game/screens/main/MenuController.h"
#include "game/screens/offline/OfflineProductionMBController.h"
#include "game/screens/settings/SetUpPanelContorller.h"
#include "game/screens/share/NewCatSharePanelMBController.h"
#include "game/screens/share/SharePanelController.h"
#include "game/screens/share/ShareTipController.h"
#include "game/screens/shortage/CoinNotEnoughController.h"
#include "game/screens/speedup/SpeedUpPanelMBController.h"
#include "game/screens/technology/TechnologyPanelMBController.h"
#include "game/screens/travel/MustGoToNextContolller.h"
#include "game/screens/travel/OccupyPlanetPanelController.h"
#include "game/screens/travel/RocketlaunchPanelController.h"
#include "game/screens/travel/TaskTipMBViewController.h"
#include "game/screens/treasure/BoxPanelController.h"
#include "game/screens/wheel/TurTableData.h"
#include "game/screens/wheel/TurnTableController.h"
#include "game/screens/wheel/WheelPointer.h"

namespace Game {
namespace {

// Covers the main panel, its menu and the two floating text boxes. MenuIconItem is registered as a
// view model of its own, next to the models of the panels. The money box has a GameMB data object
// besides its model and controller, while the chat box has only the latter two. A screen that
// gains a data object needs a separate entry for it, as MainPanelData shows.
void RegisterMainPanel(TypeModule& rModule) {
    rModule.Add<MenuIconItem, ViewModel>("MenuIconItem")
        .Add<MainPanelViewModel, ViewModel>("MainPanelViewModel")
        .Add<MainPanelData, GameMB>("MainPanelData")
        .Add<MainPanelController, ViewController>("MainPanelController")
        .Add<MenuViewModel, ViewModel>("MenuViewModel")
        .Add<MenuController, ViewController>("MenuController")
        .Add<FlowMoneyTextBoxViewModel, ViewModel>("FlowMoneyTextBoxViewModel")
        .Add<FlowMoneyTextBoxData, GameMB>("FlowMoneyTextBoxData")
        .Add<FlowMoneyTextBoxController, ViewController>("FlowMoneyTextBoxController")
        .Add<FlowChatTextViewModel, ViewModel>("FlowChatTextViewModel")
        .Add<FlowChatTextBoxController, ViewController>("FlowChatTextBoxController");
}

// Every screen here is a model and a controller, and CosmosePlanetItem is an additional model.
// Keep the spellings of CosmosePlanetItem and MustGoToNextContolller: the string is the key that a
// template uses, so correcting it here alone would break the match with any template that has the
// present form.
void RegisterTravel(TypeModule& rModule) {
    rModule.Add<TaskTipMBViewModel, ViewModel>("TaskTipMBViewModel")
        .Add<TaskTipMBViewController, ViewController>("TaskTipMBViewController")
        .Add<OccupyPlanetPanelViewModel, ViewModel>("OccupyPlanetPanelViewModel")
        .Add<OccupyPlanetPanelController, ViewController>("OccupyPlanetPanelController")
        .Add<MustGoToNextViewModel, ViewModel>("MustGoToNextViewModel")
        .Add<MustGoToNextContolller, ViewController>("MustGoToNextContolller")
        .Add<RocketlaunchPanelViewModel, ViewModel>("RocketlaunchPanelViewModel")
        .Add<RocketlaunchPanelController, ViewController>("RocketlaunchPanelController")
        .Add<CosmosePlanetItem, ViewModel>("CosmosePlanetItem")
        .Add<CosmosPanelViewModel, ViewModel>("CosmosPanelViewModel")
        .Add<CosmosPanelController, ViewController>("CosmosPanelController");
}

// List entries are registered separately from the panel that holds them: HeadIconListItem, for
// example, is the element type of HeadIconPanelViewModel's HeadIconList. Only the settings screen
// has a GameMB object in this group. SetUpPanelContorller is spelled the same way in the class,
// the string and the header's name, so a rename has to change them together.
void RegisterMenuScreens(TypeModule& rModule) {
    rModule.Add<HandBookStarItem, ViewModel>("HandBookStarItem")
        .Add<HandBookCatItem, ViewModel>("HandBookCatItem")
        .Add<HandBookMBViewModel, ViewModel>("HandBookMBViewModel")
        .Add<HandBookMBController, ViewController>("HandBookMBController")
        .Add<RankListItem, ViewModel>("RankListItem")
        .Add<RankListPanelMessageBoxViewModel, ViewModel>("RankListPanelMessageBoxViewModel")
        .Add<RankListPanelMessageBoxController, ViewController>("RankListPanelMessageBoxController")
        .Add<SetUpPanelViewModel, ViewModel>("SetUpPanelViewModel")
        .Add<SetUpPanelData, GameMB>("SetUpPanelData")
        .Add<SetUpPanelContorller, ViewController>("SetUpPanelContorller")
        .Add<HeadIconListItem, ViewModel>("HeadIconListItem")
        .Add<HeadIconPanelViewModel, ViewModel>("HeadIconPanelViewModel")
        .Add<HeadIconPanelController, ViewController>("HeadIconPanelController");
}

// These views are added on every start, since no build switch or condition surrounds them.
// BGTestViewModle keeps its spelling in both the class and the string. The group needs no GameMB
// or Component entries, only models and controllers.
void RegisterDeveloperViews(TypeModule& rModule) {
    rModule.Add<GMViewModel, ViewModel>("GMViewModel")
        .Add<GMController, ViewController>("GMController")
        .Add<BGTestViewModle, ViewModel>("BGTestViewModle")
        .Add<BGTestController, ViewController>("BGTestController")
        .Add<TestViewModel, ViewModel>("TestViewModel")
        .Add<TestController, ViewController>("TestController")
        .Add<MainFrameTabItem, ViewModel>("MainFrameTabItem")
        .Add<MainFrameViewModel, ViewModel>("MainFrameViewModel")
        .Add<MainFrameController, ViewController>("MainFrameController");
}

// Holds the cat shop and the technology shop together with the hints about missing coins and the
// wheel. GoldNotEnoughMBController is a Component in spite of its name, so it must not be
// registered as a ViewController like its neighbours. CatteryItem is the row type of the cat
// shop's list, and the shop's controller fills one for each cat it finds in the table.
void RegisterShops(TypeModule& rModule) {
    rModule.Add<CatteryItem, ViewModel>("CatteryItem")
        .Add<CatteryPanelMBViewModel, ViewModel>("CatteryPanelMBViewModel")
        .Add<CatteryPanelMBController, ViewController>("CatteryPanelMBController")
        .Add<TechnologyItemViewModel, ViewModel>("TechnologyItemViewModel")
        .Add<TechnologyPanelMBViewModel, ViewModel>("TechnologyPanelMBViewModel")
        .Add<TechnologyPanelMBController, ViewController>("TechnologyPanelMBController")
        .Add<CoinNotEnoughViewModel, ViewModel>("CoinNotEnoughViewModel")
        .Add<CoinNotEnoughController, ViewController>("CoinNotEnoughController")
        .Add<GoldNotEnoughMBController, Component>("GoldNotEnoughMBController")
        .Add<TurnTableTipMBViewModel, ViewModel>("TurnTableTipMBViewModel")
        .Add<TurnTableTipMBViewController, ViewController>("TurnTableTipMBViewController");
}

// Four screens, each with a model and a controller, plus GoldUnitItem as a further model. A new
// screen in this group takes the same two entries, and its header has to be included above,
// because the templates need the complete class.
void RegisterExchange(TypeModule& rModule) {
    rModule.Add<GoldUnitItem, ViewModel>("GoldUnitItem")
        .Add<GoldPanelMBViewModel, ViewModel>("GoldPanelMBViewModel")
        .Add<GoldPanelMBController, ViewController>("GoldPanelMBController")
        .Add<DiamondPanelMBViewModel, ViewModel>("DiamondPanelMBViewModel")
        .Add<DiamondPanelMBController, ViewController>("DiamondPanelMBController")
        .Add<TradeSuccessfulMBViewModel, ViewModel>("TradeSuccessfulMBViewModel")
        .Add<TradeSuccessfulMBController, ViewController>("TradeSuccessfulMBController")
        .Add<ShopTipMBViewModel, ViewModel>("ShopTipMBViewModel")
        .Add<ShopTipMBViewController, ViewController>("ShopTipMBViewController");
}

// The wheel takes four entries, more than the other screens here: a model, the data object
// TurTableData, the component WheelPointer and the controller. TurTableData lacks the n that
// TurnTableViewModel and TurnTableController have, and its string follows the class. The box,
// speed-up and offline screens are plain pairs of model and controller.
void RegisterRewards(TypeModule& rModule) {
    rModule.Add<BoxPanelViewModel, ViewModel>("BoxPanelViewModel")
        .Add<BoxPanelController, ViewController>("BoxPanelController")
        .Add<SpeedUpPanelMBViewModel, ViewModel>("SpeedUpPanelMBViewModel")
        .Add<SpeedUpPanelMBController, ViewController>("SpeedUpPanelMBController")
        .Add<OfflineProductionMBViewModel, ViewModel>("OfflineProductionMBViewModel")
        .Add<OfflineProductionMBController, ViewController>("OfflineProductionMBController")
        .Add<TurnTableViewModel, ViewModel>("TurnTableViewModel")
        .Add<TurTableData, GameMB>("TurTableData")
        .Add<WheelPointer, Component>("WheelPointer")
        .Add<TurnTableController, ViewController>("TurnTableController");
}

// Nothing but pairs, the model first and its controller after it.
void RegisterGiftsAndSharing(TypeModule& rModule) {
    rModule.Add<CommonGiftViewModel, ViewModel>("CommonGiftViewModel")
        .Add<CommonGiftController, ViewController>("CommonGiftController")
        .Add<SharePanelViewModel, ViewModel>("SharePanelViewModel")
        .Add<SharePanelController, ViewController>("SharePanelController")
        .Add<ShareTipViewModel, ViewModel>("ShareTipViewModel")
        .Add<ShareTipController, ViewController>("ShareTipController")
        .Add<NewCatSharePanelMBViewModel, ViewModel>("NewCatSharePanelMBViewModel")
        .Add<NewCatSharePanelMBController, ViewController>("NewCatSharePanelMBController");
}

} // namespace

// A helper takes effect only if it is called here: a new group needs its own line, and a type
// added to an existing group needs none. The helpers share nothing except the module passed in.
void RegisterScreenTypes(TypeModule& rModule) {
    RegisterMainPanel(rModule);
    RegisterTravel(rModule);
    RegisterMenuScreens(rModule);
    RegisterDeveloperViews(rModule);
    RegisterShops(rModule);
    RegisterExchange(rModule);
    RegisterRewards(rModule);
    RegisterGiftsAndSharing(rModule);
}

} // namespace Game
