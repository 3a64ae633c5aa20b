#include "game/screens/ScreenTypes.h"

#include "engine/reflect/TypeModule.h"
#include "game/screens/cattery/CatteryPanelMBController.h"
#include "game/screens/floating/FlowChatTextBoxController.h"
#include "game/screens/floating/FlowMoneyTextBoxController.h"
#include "game/screens/gift/CommonGiftController.h"
#include "game/screens/hint/TurnTableTipMBViewController.h"
#include "game/screens/main/MainPanelController.h"
#include "game/screens/main/MainPanelData.h"
#include "game/screens/main/MenuController.h"
#include "game/screens/share/NewCatSharePanelMBController.h"
#include "game/screens/share/SharePanelController.h"
#include "game/screens/share/ShareTipController.h"
#include "game/screens/shortage/CoinNotEnoughController.h"
#include "game/screens/technology/TechnologyPanelMBController.h"

namespace Game {
namespace {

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

void RegisterScreenTypes(TypeModule& rModule) {
    RegisterMainPanel(rModule);
    RegisterShops(rModule);
    RegisterGiftsAndSharing(rModule);
}

} // namespace Game
