/*
 * Looks keys up by SDL's scancode names, relying on Key having the scancodes' own values.
 */
#include "engine/input/Key.h"

#include <SDL_keyboard.h>

namespace Orvane {

// Spot checks of that match, since KeyNamed casts without a table.
static_assert(static_cast<int>(Key::Space) == SDL_SCANCODE_SPACE && static_cast<int>(Key::Up) == SDL_SCANCODE_UP &&
              static_cast<int>(Key::Keypad0) == SDL_SCANCODE_KP_0);

std::optional<Key> KeyNamed(const std::string& rName) {
    const SDL_Scancode code = SDL_GetScancodeFromName(rName.c_str());
    return code == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(static_cast<Key>(code));
}

} // namespace Orvane
