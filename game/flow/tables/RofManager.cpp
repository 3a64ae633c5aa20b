/*
 * Reads the configuration tables into their slots, from an asset bundle or, on Windows, from a
 * folder named in a settings file. Both sources end in LoadTables, which walks the list from
 * Tables and asks a source-specific function for the bytes of each name. Only the bundle path
 * insists on a complete set; the folder path logs what is absent and goes on. Lookups come after
 * loading, because the table accessors throw on an empty slot.
 */
#include "game/flow/tables/RofManager.h"

#include "core/json/JsonParser.h"
#include "engine/app/Application.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "framework/assets/ABLoader.h"
#include "framework/assets/ABPlatform.h"

namespace Game {

namespace fs = std::filesystem;

namespace {

/// On Windows a designer can point the game at a folder of tables, with a file beside the content.
std::optional<fs::path> OverrideFolder() {
    const fs::path file = Paths::ContentFolder() / ".." / "GameConfig.txt";
    if (Application::RunningPlatform() != Application::Platform::Windows || !fs::exists(file))
        return std::nullopt;
    Log::Error("{0}", file.string());
    const std::string text = Files::ReadText(file);
    Log::Error("{0}", text);
    const Ptr<JsonNode> settings = JsonParser::Parse(text);
    const Ptr<JsonNode> folder = settings ? settings->Get("GameConfig") : nullptr;
    if (!folder)
        return std::nullopt;
    Log::Error("{0}", folder->Value());
    return fs::is_directory(folder->Value()) ? std::optional<fs::path>(folder->Value()) : std::nullopt;
}

} // namespace

// Turns a slot, given as a member pointer, into plain function pointers. The lambdas capture
// nothing, which is what allows that conversion and a constexpr list. If a table's constructor
// throws, emplace leaves the slot empty, even if it held a table before.
template <class TRow, RofManager::Slot<TRow> RofManager::*Table>
constexpr RofManager::TableInfo RofManager::Describe(ROFPathAttribute rPath) {
    return {rPath, &RofTable<TRow>::MakeRow,
            [](RofManager& rManager, ByteView rFile) { (rManager.*Table).emplace(rFile); },
            [](const RofManager& rManager) { return (rManager.*Table).has_value(); }};
}

// Loading and the check for missing tables both go by this list, so a new table needs a slot and
// an entry here; with the slot alone it would be neither read nor reported.
std::span<const RofManager::TableInfo> RofManager::Tables() {
    static constexpr TableInfo All[] = {
        Describe<RofLanguageRow, &RofManager::mLanguage>({"RofLanguage"}),
        Describe<RofParameterRow, &RofManager::mParameter>({"RofParameter"}),
        Describe<RofCatRow, &RofManager::mCat>({"RofCat"}),
        Describe<RofPlanetRow, &RofManager::mPlanet>({"RofPlanet"}),
        Describe<RofMapRow, &RofManager::mMap>({"RofMap"}),
        Describe<RofTechRow, &RofManager::mTech>({"RofTech"}),
        Describe<RofTechLevelRow, &RofManager::mTechLevel>({"RofTechLevel"}),
        Describe<RofNamesRow, &RofManager::mNames>({"RofNames"}),
    };
    return All;
}

// The path is taken by value because the coroutine still uses it after the wait, when a caller's
// string might be gone.
Task<> RofManager::Initialize(std::string rBundlePath) {
    if (const std::optional<fs::path> folder = OverrideFolder()) {
        LoadFromFolder(*folder);
        co_return;
    }
    const bool isSimulated = ABPlatform::Instance().IsSumilateMode_Config();
    const auto request = co_await ABLoader::Instance().LoadAllAssets(rBundlePath, isSimulated);
    LoadBundle(*request, rBundlePath);
}

void RofManager::LoadBundle(const ABLoader::LoaderRequest& rRequest, const std::string& rBundlePath) {
    // The saved records are checked against the tables, and would be taken for damaged without them.
    if (!rRequest.AllAssets)
        throw IoError("The tables cannot be read. {0}", ABLoader::Instance().FailureOf(rBundlePath));
    LoadFromAssets(*rRequest.AllAssets, rBundlePath);
    // Unloading precedes the check, so a bundle that lacks tables is released as well.
    ABLoader::Instance().UnloadAsset(rBundlePath);
    if (const std::string missing = MissingTables(); !missing.empty())
        throw IoError("{0} lacks the tables {1}.", rBundlePath, missing);
}

void RofManager::LoadFromAssets(const std::vector<Ptr<Asset>>& rAssets, std::string_view rBundlePath) {
    LoadTables(rBundlePath, [&rAssets](const std::string& rName) -> const Bytes* {
        const auto found = std::ranges::find_if(
            rAssets, [&rName](const Ptr<Asset>& rAsset) { return rAsset && rAsset->Name() == rName; });
        // An asset of the right name that is not a TextAsset counts as missing, just like no asset
        // at all.
        const auto* text = found == rAssets.end() ? nullptr : dynamic_cast<const TextAsset*>(found->get());
        return text ? &text->Content() : nullptr;
    });
}

void RofManager::LoadFromFolder(const fs::path& rFolder) {
    Dict<std::string, Bytes> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(rFolder))
        if (entry.is_regular_file())
            files.Add(entry.path().stem().string(), Files::ReadBytes(entry.path()));
    // The bytes last only until this function returns, so a table must not keep views into them.
    LoadTables(rFolder.string(), [&files](const std::string& rName) { return files.Find(rName); });
}

void RofManager::LoadTables(std::string_view rSource,
                            const std::function<const Bytes*(const std::string&)>& rFindFile) {
    for (const TableInfo& table : Tables()) {
        const Bytes* file = rFindFile(table.Path.AssetName);
        if (!file) {
            Log::Error("Cannot find rof asset {0}.", table.Path.AssetName);
            // Going on means that one launch logs every missing table, not just the first.
            continue;
        }
        try {
            table.Build(*this, *file);
        } catch (const Error& rError) {
            // Adds the source and table name to the row error. Loading stops here, and the tables
            // read before this one stay in their slots.
            throw FormatError("{0}: the table {1} cannot be read. {2}", rSource, table.Path.AssetName, rError.what());
        }
    }
}

std::string RofManager::MissingTables() const {
    std::string names;
    for (const TableInfo& table : Tables())
        if (!table.IsLoaded(*this))
            names += fmt::format("{0}{1}", names.empty() ? "" : ", ", table.Path.AssetName);
    return names;
}

// A row whose English text is empty gives an empty string; the number stands in only for a missing
// row.
std::string RofManager::GetMultiLanguage(int nTextID) const {
    const RofLanguageRow* row = RofLanguageTable().GetDataByID(nTextID);
    return row ? row->English : std::to_string(nTextID);
}

const RofTechLevelRow* RofManager::FindTechLevel(int nTechID, int nLevel) const {
    // Technology and level are packed into one row ID, so a level is found only if the table's ID
    // column follows MakeID.
    return RofTechLevelTable().GetDataByID(RofTechLevelRow::MakeID(nTechID, nLevel));
}

} // namespace Game
