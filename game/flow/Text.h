#pragma once

#include <fmt/format.h>
#include <string>

/// Every text ID that the code uses, by name. The texts are in content/tables/RofLanguage, and a test fails when a
/// constant here has no row there; one whose name ends in "Base" only starts a series.
namespace Game::Text {

/// The text of that ID, or the ID in decimal when there is none.
std::string Get(int nTextID);

/// The text with its {0}, {1}, ... filled in.
template <class... TArgs>
std::string Format(int nTextID, const TArgs&... rArgs) {
    return fmt::vformat(Get(nTextID), fmt::make_format_args(rArgs...));
}

// Shared by several screens

inline constexpr int Ok = 3001;
inline constexpr int TipsTitle = 3004;
inline constexpr int Share = 3005;
inline constexpr int GoTo = 3007;
inline constexpr int Close = 3011;
inline constexpr int WatchVideo = 3025;
inline constexpr int NoThanks = 3112;
inline constexpr int VideoNotReady = 3134;
inline constexpr int LinkCopied = 3137;
inline constexpr int NotEnoughDiamonds = 3056;
inline constexpr int NotEnoughGold = 3057;
inline constexpr int SuperBoxes = 3109;

// The saved game's recovery at launch

inline constexpr int SavedGameTitle = 3180;
inline constexpr int SavedGameRestored = 3181;
inline constexpr int SavedGameAtToday = 3182;
inline constexpr int SavedGameAtOnDay = 3183;
inline constexpr int SavedGamePartlyLost = 3184;
inline constexpr int SavedGameMoved = 3185;
inline constexpr int SavedGameLost = 3186;

// Tutorial

inline constexpr int GuideOpenBox = 3077;
inline constexpr int GuideOpenShop = 3080;
inline constexpr int GuideMerge = 3081;
inline constexpr int GuideTapCat = 3082;
inline constexpr int GuideOpenTechnology = 3083;

// Main panel; the names of the screens are also their titles

inline constexpr int Universe = 3022;
inline constexpr int SpeedUp = 3024;
inline constexpr int Technology = 3026;
inline constexpr int DiamondShop = 3027;
inline constexpr int CatShop = 3028;
inline constexpr int Leaderboard = 3029;
inline constexpr int Settings = 3030;
inline constexpr int Handbook = 3031;
inline constexpr int LuckyWheel = 3032;
inline constexpr int GoldPerSecond = 3033; ///< {0}: gold
inline constexpr int NewPlanetTitle = 3020;
inline constexpr int EnterPlanet = 3021;

// Cat shop

inline constexpr int PerSecond = 1;
inline constexpr int MapFull = 3038;   ///< {0}: the capacity
inline constexpr int Purchased = 3061; ///< {0}: a count
inline constexpr int CatBought = 3062; ///< {0}: the cat's name
inline constexpr int Output = 3069;

// Treasure box

inline constexpr int TreasureTitle = 3111;
inline constexpr int RatioPrize = 3034;     ///< {0}: the ratio
inline constexpr int RatioPrizeInfo = 3035; ///< {0}: the ratio, {1}: seconds
inline constexpr int CountOfPrize = 3037;   ///< {0}: a count, {1}: the prize's name

// Gold units

inline constexpr int GoldUnitsTitle = 3012;
inline constexpr int MoneyUnitBase = 4000;     ///< plus the power of 1000, from 1 to 60: "K", "M", ...
inline constexpr int MoneyUnitInfoBase = 4100; ///< likewise: what the unit is worth

// Diamond exchange

inline constexpr int GoSpin = 3006;
inline constexpr int GetGold = 3053;
inline constexpr int GetDiamonds = 3054;
inline constexpr int DiamondsFromWheel = 3055;
inline constexpr int GoldFromExchange = 3059;
inline constexpr int ExchangeGives = 3105;

// Gold shortage

inline constexpr int GetFreeGold = 3135;
inline constexpr int VideoGoldOffer = 3136; ///< {0}: gold

// Speed-up

inline constexpr int SpeedUpTitle = 3074; ///< {0}: the ratio
inline constexpr int TimeLeft = 3075;
inline constexpr int SpeedUpOffer = 3076; ///< {0}: the ratio, {1}: seconds

// Lucky wheel

inline constexpr int WheelTitle = 3071;
inline constexpr int PrizeTripleGold = 3116;
inline constexpr int PrizeFivefoldGold = 3117;
inline constexpr int Prize10Diamonds = 3118;
inline constexpr int Prize20Diamonds = 3119;
inline constexpr int Prize30Diamonds = 3120;
inline constexpr int Prize8HoursOfGold = 3121;
inline constexpr int Prize12HoursOfGold = 3122;

// Hint box

inline constexpr int GoldFromWheel = 3058;
inline constexpr int DiamondHint = 3130;
inline constexpr int MoreKindsNeeded = 3133; ///< {0}: a count

// Moving on

inline constexpr int PlanetTask = 3016;     ///< {0}: a cat's name
inline constexpr int PlanetComplete = 3017; ///< {0}: a cat's name
inline constexpr int PlanetOccupiedTitle = 3018;
inline constexpr int NextPlanetIs = 3019; ///< {0}: the planet's name
inline constexpr int SetOff = 3113;
inline constexpr int LetsGo = 3132;
inline constexpr int PlanetNameBase = 1000; ///< plus the planet ID

// Universe map

inline constexpr int PlanetNotReached = 3114;

// Leaderboard

inline constexpr int RankByGold = 3063;
inline constexpr int RankByCats = 3064;
inline constexpr int YourRank = 3065;

// Sharing

inline constexpr int Continue = 3010;
inline constexpr int ShareNow = 3131;

// Settings

inline constexpr int Music = 3066;
inline constexpr int Sounds = 3067;

// Handbook

inline constexpr int SizeUnit = 3014; ///< only its first character is shown
inline constexpr int PlanetLocked = 3068;
inline constexpr int CatUnknown = 3100;

} // namespace Game::Text
