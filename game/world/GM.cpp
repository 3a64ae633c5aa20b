/*
 * Turns one typed line into a change of the running game. GmCommand splits the line at "=", finds
 * the first word in a fixed table and runs that row's function, which parses its numbers through
 * Argument before it calls a GM method. GM keeps no state of its own: its methods work on the
 * Player singleton, some on the saved record and some on the planets and their maps. Cats go in
 * through Map::AddCat, so the slot and capacity rules of normal play hold here too.
 */
#include "game/world/GM.h"

#include "core/util/NumberText.h"
#include "core/util/TextTool.h"
#include "game/flow/tables/RofRows.h"
#include "game/world/Player.h"
#include "game/world/Saturate.h"

#include <ranges>

namespace Game {
namespace {

constexpr int ResetSpins = 10;
// Lies above Player::LastRestartingStep, which is 8, so a launch with this step saved keeps the
// world instead of starting it over.
constexpr int TutorialFinishedStep = 12;
constexpr int LowKindCount = 6;
constexpr int PassMapCount = 4;
constexpr int PassCatsPerKind = 4;
constexpr int MapCatsPerKind = 3;
constexpr int MapWithoutLowKinds = 5;

/// The command word, then its arguments.
using Words = std::vector<std::string_view>;

// Position 0 is the command word: in "addspeed=2=60", position 1 gives 2 and position 2 gives 60.
// A position past the end becomes nullopt and meets the same throw as text that does not parse.
template <class T>
T Argument(const Words& rWords, std::size_t nPosition) {
    const std::optional<T> number = nPosition < rWords.size() ? NumberText::Parse<T>(rWords[nPosition]) : std::nullopt;
    if (!number)
        throw FormatError("Argument {0} of '{1}' must be a number.", nPosition, rWords.front());
    return *number;
}

// Run is a plain function pointer, so a row's lambda cannot capture anything and is handed the GM
// instead.
struct Command {
    std::string_view Word;
    void (*Run)(GM& rGM, const Words& rWords);
};

constexpr Command Commands[] = {
    {"addgold", [](GM& rGM, const Words& rWords) { rGM.AddGold(Argument<double>(rWords, 1)); }},
    {"adddia", [](GM& rGM, const Words& rWords) { rGM.AddDiamond(Argument<int>(rWords, 1)); }},
    {"addspeed",
     [](GM& rGM, const Words& rWords) { rGM.AddSpeed(Argument<int>(rWords, 1), Argument<int>(rWords, 2)); }},
    {"resetturn", [](GM& rGM, const Words&) { rGM.ResetTurnTableCount(); }},
    {"resetgold", [](GM& rGM, const Words&) { rGM.ResetGold(); }},
    {"resetdia", [](GM& rGM, const Words&) { rGM.ResetDiamond(); }},
    {"addcat", [](GM& rGM, const Words& rWords) { rGM.AddCat(Argument<int>(rWords, 1)); }},
    {"passcat", [](GM& rGM, const Words&) { rGM.passcat(); }},
    {"cgn", [](GM& rGM, const Words&) { rGM.DoCompletedGameNagivation(); }},
    {"addsbox", [](GM&, const Words&) { Player::Instance().AddSuperBox(1); }},
    {"mapcat", [](GM& rGM, const Words&) { rGM.mapcat(); }},
};

PlayerData& Data() {
    return Player::Instance().Data();
}

Planet& CurrentPlanet() {
    return Deref(Player::Instance().StageMgr.GetCurPlanet());
}

/// Counted from the map's row ID, which is a cat ID only on the first map of the first planet; the others refuse it.
int LowKind(const Map& rMap, int nKind) {
    return RofMapRow::MakeID(rMap.PlanetID, rMap.MapID) + nKind;
}

void OpenWhole(Planet& rPlanet) {
    rPlanet.Unlock();
    for (Map& map : rPlanet.Maps)
        map.IsUnlock = true;
    // Unlock sets CurMapID to 1, so the last map has to be chosen after it.
    rPlanet.CurMapID = rPlanet.Maps.back().MapID;
}

} // namespace

void GM::GmCommand(std::string_view rContent) {
    const Words words = TextTool::Split(rContent, '=');
    // The word must match exactly. Arguments that a row does not ask for are ignored:
    // "resetgold=5" runs as "resetgold".
    const auto command = std::ranges::find(Commands, words.front(), &Command::Word);
    if (command != std::end(Commands))
        command->Run(*this, words);
}

void GM::AddGold(double fAmount) {
    // The amount is refused whole, not cut down: with 50 gold, -80 leaves 50.
    if (!PlayerData::CanHoldGold(Data().Gold + fAmount))
        return;
    Data().Gold += fAmount;
    Data().SetDirty();
}

// Unlike gold, diamonds are clamped: with 50 of them, -80 leaves 0.
void GM::AddDiamond(int nAmount) {
    Player::Instance().AddDiamonds(nAmount);
}

void GM::AddSpeed(int nRatio, int nTime) {
    if (nRatio >= 1 && nRatio <= SpeedUpRatio::Largest() && nTime > 0)
        Player::Instance().SpeedUp(nRatio, nTime);
}

void GM::ResetTurnTableCount() {
    Data().TurnTableCount = ResetSpins;
    Data().SetDirty();
}

void GM::ResetGold() {
    Data().Gold = 0;
}

void GM::ResetDiamond() {
    Data().Diamond = 0;
}

void GM::AddCat(int nCatID) {
    StageManager& stages = Player::Instance().StageMgr;
    Planet* home = stages.GetPlanetByID(CatID::GetPlanetID(nCatID));
    if (!home)
        return;
    for (Planet& planet : stages.Planets)
        if (planet.PlanetID < home->PlanetID)
            OpenWhole(planet);

    home->CurMapID = CatID::GetMapID(nCatID);
    home->CurMap().IsUnlock = true;
    home->CurMap().AddCat(nCatID, 1);
    home->SetDirty();
    // The player stays on the planet reached, whose later planets may be open, and visits an earlier one; a later one
    // is reached, and is open as every reached planet is.
    if (home->PlanetID < stages.CurPlanetID())
        return Player::Instance().ChangeDisplayPlanet(home->PlanetID);
    home->Unlock();
    stages.SetCurPlanetID(home->PlanetID);
    Player::Instance().ResetDisplayPlanet();
}

void GM::passcat() {
    Planet& planet = CurrentPlanet();
    for (Map& map : planet.Maps | std::views::take(PassMapCount)) {
        // Cats go in one at a time, so a map that has room for 2 more takes 2 and refuses the
        // rest.
        for (int kind = 0; kind < LowKindCount; ++kind)
            for (int added = 0; added < PassCatsPerKind; ++added)
                map.AddCat(LowKind(map, kind), 1);
        map.IsUnlock = true;
        planet.CurMapID = map.MapID;
    }
    // Needed although AddCat marks the planet too: a refused cat marks nothing, yet IsUnlock and
    // CurMapID have changed.
    planet.SetDirty();
}

void GM::DoCompletedGameNagivation() {
    Data().GameNavigationStep = TutorialFinishedStep;
    Data().SetDirty();
}

void GM::mapcat() {
    Planet& planet = CurrentPlanet();
    Map& map = planet.CurMap();
    // Each kind goes in as one batch of 3, which AddCat takes whole or not at all: with room for
    // 2, none goes in. Map 5 gets no cats and is only opened.
    if (map.MapID != MapWithoutLowKinds)
        for (int kind = 0; kind < LowKindCount; ++kind)
            map.AddCat(LowKind(map, kind), MapCatsPerKind);
    map.IsUnlock = true;
    planet.SetDirty();
}

} // namespace Game
