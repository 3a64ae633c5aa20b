/*
 * Plays a sound effect by passing its clip name to SoundManager.
 */
#include "game/screens/common/Sound.h"

#include "framework/sound/SoundManager.h"

namespace Game::Sound {

void Play(const char* rClipName) {
    Orvane::Framework::SoundManager::Instance().PlaySingle(rClipName);
}

} // namespace Game::Sound
