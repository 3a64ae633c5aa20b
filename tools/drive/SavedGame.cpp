/*
 * Prepares the key-value store's content for a run. A SavedGame is read from a text file by
 * ReadSavedGame or made from a Progress by SaveOf, and ReplaceStore puts it in place of what the
 * store held. On the way in, Completed reads player and planet records into the game's own types
 * and writes them out again, so both sources may give brief JSON.
 */
#include "tools/drive/SavedGame.h"

#include "core/json/JsonParser.h"
#include "core/util/TextTool.h"
#include "engine/platform/Files.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/save/PlanetData.h"
#include "game/flow/save/PlayerData.h"
#include "game/flow/save/RecordText.h"
#include "game/flow/save/TDataStorageTable.h"
#include "game/world/CatID.h"
#include "game/world/tutorial/GameNavigationConfig.h"

#include <sstream>

namespace Orvane::Drive {
namespace {

namespace CatID = Game::CatID;

constexpr int TechCount = 4;

std::string PlayerRecord(const Progress& rProgress) {
    std::vector<std::string> techs;
    for (int id = 1; id <= TechCount; ++id)
        techs.push_back(fmt::format(R"({{"ID": {0}, "Level": {1}}})", id, rProgress.TechLevel));
    // Rounds down before 1970 too, where a plain cast would round towards zero.
    const auto lastPlayed = std::chrono::floor<std::chrono::seconds>(rProgress.LastPlayed.time_since_epoch());
    // The navigation step is the number of configured steps, one past the last index, which puts
    // the player after the tutorial. Gold loses its decimals: 2.7 is written as 3.
    return fmt::format(R"({{"uId": "tester", "Name": "Bramble", "Gold": {0:.0f}, "Diamond": {1}, "CurrentPlanetId": {2},
                           "GameNavigationStep": {3}, "LastIncProductionTime": {4}, "TechList": [{5}]}})",
                       rProgress.Gold, rProgress.Diamonds, rProgress.PlanetID,
                       Game::GameNavigationConfig::GameNavigations().size(), lastPlayed.count(),
                       fmt::join(techs, ", "));
}

// Takes a copy because the lookup by level below inserts a 0 for each level that is missing.
std::string PlanetRecord(int nPlanetID, std::map<int, int> rCats) {
    const int bestLevel = rCats.empty() ? 0 : rCats.rbegin()->first;
    // An empty slot 0 comes first, so that a slot's index equals its level.
    std::string slots = "{}";
    for (int level = 1; level <= CatID::kTopIndex; ++level) {
        // Levels up to the best keep their ID even with no cat left. Cats of {3: 2} give slots 1
        // and 2 an ID and a count of 0, slot 3 an ID and a count of 2, and the higher slots an ID
        // of 0.
        const int id = level <= bestLevel ? CatID::MakeID(nPlanetID, CatID::kHomeMapID, level) : 0;
        slots += fmt::format(R"(, {{"ID": {0}, "Num": {1}}})", id, rCats[level]);
    }
    return fmt::format(R"({{"CurMapID": 1, "IsUnlock": "True", "Maps": [{{"IsUnlock": "True", "Cats": [{0}]}}]}})",
                       slots);
}

/// A record as the game writes it, checksum and all: a field that is left out has its first value. Other entries stay
/// as they are.
std::string Completed(const std::string& rKey, const std::string& rText) {
    const std::string prefix = Game::DataStorageTable::kConstDataTablePrefix;
    const bool isPlayer = rKey == prefix + Game::PlayerData::TableName;
    if (!isPlayer && !rKey.starts_with(prefix + std::string(Game::PlanetData::TablePrefix)))
        return rText;
    const Type& type = isPlayer ? TypeOf<Game::PlayerData>() : TypeOf<Game::PlanetData>();
    const Value record = Core::JsonParser::Parse(rText)->ToObject(type);
    return Game::WriteRecordText(Deref(record.As<Ptr<Game::DataTableBase>>()));
}

} // namespace

SavedGame ReadSavedGame(const std::filesystem::path& rFile) {
    SavedGame savedGame;
    std::istringstream lines(Files::ReadText(rFile));
    for (std::string line, key; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('#'))
            continue;
        // Without a space, find returns npos, which is cut to the line's length: the whole line is
        // the key. An indented line has a key length of 0 and keeps the key of the line before.
        const std::size_t keyLength = std::min(line.find(' '), line.size());
        if (keyLength > 0)
            key = line.substr(0, keyLength);
        // Pieces are joined without a space: "A 12" and then "  34" give A the value "1234". A
        // repeated key adds to its value in the same way.
        savedGame[key] += Core::TextTool::Trim(std::string_view(line).substr(keyLength));
    }
    return savedGame;
}

void ReplaceStore(const SavedGame& rSavedGame) {
    KeyValueStore& store = KeyValueStore::Instance();
    store.DeleteAll();
    for (const auto& [key, value] : rSavedGame)
        store.SetString(key, Completed(key, value));
    store.Flush();
}

SavedGame SaveOf(const Progress& rProgress) {
    SavedGame savedGame{{"DATA_STORAGE_PlayerData", PlayerRecord(rProgress)}};
    // For planet 3, planets 1 and 2 get one cat of each level, and planet 3 gets the counts in
    // Cats.
    for (int planet = 1; planet <= rProgress.PlanetID; ++planet)
        savedGame[fmt::format("DATA_STORAGE_PlanetData{0}", planet)] =
            PlanetRecord(planet, planet < rProgress.PlanetID ? OneOfEach(CatID::kTopIndex) : rProgress.Cats);
    return savedGame;
}

std::map<int, int> OneOfEach(int nBestLevel) {
    std::map<int, int> cats;
    for (int level = 1; level <= nBestLevel; ++level)
        cats[level] = 1;
    return cats;
}

} // namespace Orvane::Drive
