#pragma once

#include <string>

namespace Game {

/// What the gift pop-up shows. It travels on the event bus as a `Ptr<CommonGiftData>`.
struct CommonGiftData {
    /// A sprite name.
    std::string Icon;
    std::string Name;
};

} // namespace Game
