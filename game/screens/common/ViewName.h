/*
 * Gathers the view names as constants, so that screens open views by a shared symbol instead of
 * repeating strings. The symbol and its string often differ, and it is the string that must match
 * the template; renaming a template means changing the string here, while the symbol can stay.
 */
#pragma once

/// The views that the game opens, each named as its template in content/views.
namespace Game::ViewName {

inline constexpr const char* MainPanel = "MainPanel";
inline constexpr const char* FloatingGold = "FlowMoneyTextBox";
inline constexpr const char* ChatBubble = "FlowChatTextBox";

inline constexpr const char* CatShop = "CatteryPanelMessageBox";
inline constexpr const char* Technology = "TechnologyPanelMessageBox";
inline constexpr const char* SpeedUp = "SpeedUpPanelMessageBox";
inline constexpr const char* DiamondExchange = "DiamondPanelMessageBox";
// Opened by the diamond exchange once the price has been taken and the gold added.
inline constexpr const char* TradeSuccessful = "TradeSuccessfulMessageBox";
inline constexpr const char* GoldUnits = "GoldPanelMessageBox";
inline constexpr const char* GoldShortage = "CoinNotEnoughPanel";
// Serves both the plain tip and the lucky wheel hint; the event sent after opening tells them
// apart.
inline constexpr const char* Hint = "TurnTableTipMessageBox";

// Gets its contents by event as well, so opening it by name alone leaves it without a gift.
inline constexpr const char* Gift = "CommonGiftPanel";
inline constexpr const char* TreasureBox = "BoxPanel";
inline constexpr const char* LuckyWheel = "OVGameTurtable";
inline constexpr const char* OfflineEarnings = "OfflineProductionMessageBox";
inline constexpr const char* NewCat = "OVNewCatToShare";
inline constexpr const char* ShareInvitation = "ShareTipDialog";

inline constexpr const char* UniverseMap = "CosmosPanel";
inline constexpr const char* PlanetCondition = "TipsPanel";
inline constexpr const char* OccupyPlanet = "OccupyPlanetPanel";
inline constexpr const char* PlanetComplete = "MustGotoNextPanel";

inline constexpr const char* Handbook = "HandBookMessageBox";
inline constexpr const char* Leaderboard = "RankListPanel";
inline constexpr const char* Settings = "SetupPanel";
inline constexpr const char* AvatarPicker = "HeadIconPanel";
inline constexpr const char* GameMaster = "GMView";

} // namespace Game::ViewName
