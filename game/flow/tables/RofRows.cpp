/*
 * Defines the layout of each configuration row and a few values derived from it. Columns binds the
 * file's fields to members, and IRofBase::ReadBody fills them through these pointers. Texts are
 * stored as IDs and resolved through RofManager when asked for, so the language table must have
 * been read by then.
 */
#include "game/flow/tables/RofRows.h"

#include "core/util/NumberText.h"
#include "core/util/TextTool.h"
#include "game/flow/tables/RofManager.h"

#include <cmath>

namespace Game {
namespace {

// Marks columns whose values the packer checks as sprite names or text IDs; reading ignores the
// mark.
constexpr auto SpriteName = RofColumn::Reference::Sprite;
constexpr auto TextID = RofColumn::Reference::Text;

/// Each purchase raises a kind's price by this factor. The power is taken in single precision.
constexpr float PriceGrowth = 1.155f;

std::string TextOf(int nTextID) {
    return RofManager::Instance().GetMultiLanguage(nTextID);
}

} // namespace

// Reading goes by position and member type, not by name. Reordering entries or changing a member's
// type shifts every later field, so files must be packed again with the same list. The pointers
// refer to this row and must not outlive it.
std::vector<RofColumn> RofCatRow::Columns() {
    return {{"ID", &ID},
            {"Pic", &Pic, SpriteName},
            {"NameLanID", &NameLanID, TextID},
            {"PetPhraseLanID", &PetPhraseLanID, TextID},
            {"UnLockID", &UnLockID},
            {"Pps", &Pps},
            {"Frequency", &Frequency},
            {"Price", &Price},
            {"size", &size}};
}

std::string RofCatRow::Name() const {
    return TextOf(NameLanID);
}

std::string RofCatRow::PetPhrase() const {
    return TextOf(PetPhraseLanID);
}

// The price after nCount purchases. With a Price of 100, a count of 0 gives 100 and a count of 2
// gives about 133.4, from 1.155 squared. Only the power is a float; it is widened before the
// multiplication. Doing it all in double would shift prices slightly, and counts well past 600
// overflow the float to infinity.
double RofCatRow::PriceByCount(int nCount) const {
    return Price * static_cast<double>(std::pow(PriceGrowth, static_cast<float>(nCount)));
}

std::vector<RofColumn> RofPlanetRow::Columns() {
    return {{"ID", &ID},
            {"Pic", &Pic, SpriteName},
            {"NameLanID", &NameLanID, TextID},
            {"UnLockCondition", &UnLockCondition},
            {"MaxLevelCatID", &MaxLevelCatID}};
}

std::string RofPlanetRow::Name() const {
    return TextOf(NameLanID);
}

// Splits a text such as "3,20" into cat ID 3 and count 20. The size check is needed besides the
// two parses: "7" would pass as both first and last part, and "1,2,3" would pass with its middle
// ignored.
RofPlanetRow::Condition RofPlanetRow::ParseUnLockCondition() const {
    const std::vector<std::string_view> parts = TextTool::Split(UnLockCondition, ',');
    const std::optional<int> catID = NumberText::Parse<int>(parts.front());
    const std::optional<int> count = NumberText::Parse<int>(parts.back());
    if (parts.size() != 2 || !catID || !count)
        throw FormatError("The condition of planet {0} is '{1}', not a cat ID and a count.", ID, UnLockCondition);
    return {*catID, *count};
}

std::vector<RofColumn> RofMapRow::Columns() {
    return {{"ID", &ID},
            {"Planet", &Planet},
            {"Icon", &Icon, SpriteName},
            {"Bg", &Bg, SpriteName},
            {"NameLanID", &NameLanID, TextID}};
}

std::string RofMapRow::Name() const {
    return TextOf(NameLanID);
}

// TargetMapID and UnlockingCondition1 carry no reference mark, so the packer is not told to check
// what they refer to.
std::vector<RofColumn> RofTechRow::Columns() {
    return {{"ID", &ID},
            {"Pic", &Pic, SpriteName},
            {"Type", &Type},
            {"TargetMapID", &TargetMapID},
            {"UnlockingCondition1", &UnlockingCondition1},
            {"Price", &Price}};
}

// The ID here is the combined key that RofManager::FindTechLevel computes, while TechID holds the
// technology on its own.
std::vector<RofColumn> RofTechLevelRow::Columns() {
    return {{"ID", &ID},
            {"TechID", &TechID},
            {"Pic", &Pic, SpriteName},
            {"UnlockCatNum", &UnlockCatNum},
            {"NameLanID", &NameLanID, TextID},
            {"PetPhraseLanID", &PetPhraseLanID, TextID},
            {"Time", &Time},
            {"Price", &Price}};
}

std::string RofTechLevelRow::Name() const {
    return TextOf(NameLanID);
}

std::string RofTechLevelRow::PetPhrase() const {
    return TextOf(PetPhraseLanID);
}

std::vector<RofColumn> RofParameterRow::Columns() {
    return {{"ID", &ID}, {"Param1", &Param1}, {"Param2", &Param2}};
}

// GetMultiLanguage uses only English, yet Chinese has to stay listed: without it the reader would
// take the Chinese text for the English one.
std::vector<RofColumn> RofLanguageRow::Columns() {
    return {{"ID", &ID}, {"Chinese", &Chinese}, {"English", &English}};
}

std::vector<RofColumn> RofNamesRow::Columns() {
    return {{"ID", &ID}, {"Name", &Name}};
}

// The type of each member picks its reader, so numbers and strings can be mixed freely in one row.
std::vector<RofColumn> RofExampleRow::Columns() {
    return {{"ID", &ID},
            {"Value1", &Value1},
            {"Value2", &Value2},
            {"Value3", &Value3},
            {"Value4", &Value4},
            {"Value5", &Value5},
            {"Value6LanID", &Value6LanID, TextID}};
}

std::string RofExampleRow::Value6() const {
    return TextOf(Value6LanID);
}

} // namespace Game
