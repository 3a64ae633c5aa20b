#pragma once

/// The screens' sound effects, each named as its clip in content/sounds.
namespace Game::Sound {

inline constexpr const char* Open = "ui_open";
inline constexpr const char* Close = "ui_close";
inline constexpr const char* Button = "commonButton";
inline constexpr const char* MenuOpen = "right_menu_open";
inline constexpr const char* MenuClose = "right_menu_close";
inline constexpr const char* WheelSpin = "turn_table_round";
inline constexpr const char* WheelTick = "turn_table_tick";

/// Cuts off the effect before it.
void Play(const char* rClipName);

} // namespace Game::Sound
