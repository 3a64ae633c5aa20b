#pragma once

#include <fmt/format.h>

#include <string>

/// The pictures that a player can go by. An avatar's name is that of its sprite.
namespace Game::Avatar {

inline constexpr int Count = 20;

inline std::string NameOf(int nIndex) {
    return fmt::format("headIcon{0}", nIndex);
}

inline bool Exists(std::string_view rName) {
    for (int index = 0; index < Count; ++index)
        if (rName == NameOf(index))
            return true;
    return false;
}

} // namespace Game::Avatar
