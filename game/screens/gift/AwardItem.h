#pragma once

#include <string>

namespace Game {

/// A prize of the lucky wheel or the treasure box.
struct GainAward {
    enum class Kind { SpeedUp = 0, SuperBoxes = 1, Diamonds = 2, Gold = 3 };

    /// Gives it to the player and shows it in the gift pop-up.
    void Grant() const;

    Kind AwardType = Kind::SpeedUp;
    /// The ratio of a speed-up; the number of super boxes or diamonds.
    int AwardCountOrRatio = 0;
    /// The seconds of a speed-up; for gold, the hours of production.
    int AwardTime = 0;
    /// The gift pop-up's text and sprite name.
    std::string AwardName;
    std::string AwardIcon;
};

/// One slot of the lucky wheel.
struct AwardItem {
    std::string AwardImgName;
    /// Its weight in the draw.
    int AwardProbality = 0;
    GainAward Award;
};

} // namespace Game
