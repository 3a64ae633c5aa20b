#pragma once

/// The game's codes on the event bus, each with the arguments that travel with it. IDs and counts are `int`, texts
/// `std::string`.
namespace Game::GameEvent {

inline constexpr int EVENT_START = 20000;
/// Title, tips, confirm text, cancel text, confirm action, cancel action.
inline constexpr int UI_MESSAGE_BOX_TIPS = 20001;

// Screens

inline constexpr int UI_MAIN_PANEL_UPDATE = 30000;
/// The avatar's sprite name.
inline constexpr int CHANGE_PLAYER_HEAD_ICON = 30010;
/// The CommonGiftData; for a share reward, then the cat ID.
inline constexpr int SHOW_COMMON_GIFT_PANEL = 30020;
/// Whether to show it.
inline constexpr int SHOW_STAR_ANIM = 30030;
/// Title, content; optionally whether it only gives a tip.
inline constexpr int SHOW_GET_DIAMOND_PANEL = 30040;
inline constexpr int CLOSE_BOX_BTN = 30050;

// The stage and the world

/// Planet ID, map ID, merged cat ID, new cat ID, the new cat's index among its kind, the next-map flag.
inline constexpr int STAGE_AUTO_COMPOUND = 40000;
/// Planet ID, map ID, cat ID, the new cat's index among its kind.
inline constexpr int STAGE_AUTO_OPEN_BOX = 40001;
/// Planet ID.
inline constexpr int STAGE_CHANGE_PLANET = 40002;
/// Planet ID, map ID, the number of boxes now on the map.
inline constexpr int STAGE_BOX_ADDED = 40003;
/// Planet ID, map ID, cat ID. Sent before the cat is on the map.
inline constexpr int STAGE_CAT_UNLOCK = 40004;
/// Planet ID, map ID, the ID of the newly unlocked map.
inline constexpr int STAGE_MAP_UNLOCK = 40005;
/// Cat ID, count.
inline constexpr int STAGE_NEW_SUPER_BOX = 40006;
/// World position (Vec3), amount (double).
inline constexpr int STAGE_SPAWN_GOLD = 40007;
/// Cat ID.
inline constexpr int STAGE_CLICK_CAT = 40008;
inline constexpr int STAGE_MOVE_TO_NEXT = 40009;
/// Planet ID, map ID.
inline constexpr int STAGE_DISPLAY_PLANET = 40010;
/// The merged cat ID. Sent once a merge has emptied the slots far below it.
inline constexpr int STAGE_MAP_CAT_COUNT = 40011;

// The interface's reactions to the world

/// Cat ID.
inline constexpr int STAGE_OPEN_SHARE_PANEL = 40020;
/// Whether to start it.
inline constexpr int UI_STAR_ANIM_START = 40021;
/// Cat ID.
inline constexpr int UI_BUY_CAT = 40030;
/// Technology ID.
inline constexpr int UI_UNLOCK_TECH = 40031;
/// Cat ID.
inline constexpr int UI_UNLOCK_CAT_DELAY = 40032;
/// True when the player is outside the tutorial.
inline constexpr int UI_GUIDE_DISPLAY_MAINUI = 40033;
/// The new tutorial step.
inline constexpr int GAME_NAVIGATION_STEP = 40034;

// The application

inline constexpr int GAME_PAUSE = 50000;
inline constexpr int GAME_RESUME = 50001;

} // namespace Game::GameEvent
