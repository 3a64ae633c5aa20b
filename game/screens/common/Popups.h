#pragma once

#include "framework/events/EventArg.h"
#include "game/screens/common/ViewName.h"
#include "game/screens/gift/CommonGiftData.h"
#include "ui/GameNamespace.h"

/// The ways in which one screen opens another.
namespace Game::Popups {

void Open(const char* rViewName);
void OpenWithSound(const char* rViewName);
/// Sends the event as soon as the new pop-up listens, which is how a pop-up gets its data.
void OpenAndSend(const char* rViewName, int nEventCode, EventArg rArguments);
bool IsOpen(const char* rViewName);

/// A short line over everything, which goes away by itself.
void ShowToast(const std::string& rText);

/// Shows what the player has just been given.
void ShowGift(CommonGiftData rGift);
/// The same for the reward that comes with a new kind of cat.
void ShowGift(CommonGiftData rGift, int nCatID);

/// A hint whose button only closes it.
void ShowTip(std::string rTitle, std::string rText);
/// A hint whose button leads to the lucky wheel; nothing while the wheel is locked.
void ShowWheelHint(std::string rTitle, std::string rText);
/// The wheel hint for a price in diamonds that the player cannot pay.
void ShowDiamondShortage();

} // namespace Game::Popups
