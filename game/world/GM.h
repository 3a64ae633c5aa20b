#pragma once

#include <string_view>

namespace Game {

/// The developer console's commands, typed as a word and its arguments joined by "=": "addspeed=2=60". None of them
/// leaves a state that the next launch could not play.
class GM {
public:
    /// An unknown word does nothing. A number that is missing or wrong throws FormatError before anything changes.
    void GmCommand(std::string_view rContent);

    /// Refused when the gold would fall below 0 or grow beyond what a record holds.
    void AddGold(double fAmount);
    /// Takes away at most the diamonds there are.
    void AddDiamond(int nAmount);
    /// Refused for a ratio that the game does not grant, and for a time that is not positive.
    void AddSpeed(int nRatio, int nTime);
    void ResetTurnTableCount();
    void ResetGold();
    void ResetDiamond();
    /// Adds the cat, opening the planets before its own. The player moves on to a later planet, and visits an earlier
    /// one, staying on the planet reached.
    void AddCat(int nCatID);
    /// Fills the current planet's first maps with their lowest kinds, and moves to the last of them.
    void passcat();
    void DoCompletedGameNagivation();
    /// Adds some of the lowest kinds to the current map.
    void mapcat();
};

} // namespace Game
