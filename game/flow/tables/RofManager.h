#pragma once

#include "core/TSingleton.h"
#include "engine/task/Task.h"
#include "framework/assets/ABLoader.h"
#include "game/flow/tables/RofRows.h"
#include "game/flow/tables/RofTable.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>

namespace Orvane {
class Asset;
}

namespace Game {

/// Names the asset that a table is read from.
struct ROFPathAttribute {
    const char* AssetName;
};

/// The configuration tables: read once at launch, fixed afterwards. Asking for one that was not read throws NullError.
class RofManager : public TSingleton<RofManager> {
public:
    static constexpr const char* BundlePath = "game/rofconfig.ab";

    struct TableInfo {
        ROFPathAttribute Path;
        RofTableBase::RowFactory MakeRow;
        void (*Build)(RofManager& rManager, ByteView rFile);
        bool (*IsLoaded)(const RofManager& rManager);
    };

    /// Every table, in the order of loading.
    static std::span<const TableInfo> Tables();

    /// Throws IoError, after logging each table that is missing, when the bundle cannot be read or lacks a table, and
    /// FormatError for a damaged table; each names the bundle.
    Task<> Initialize(std::string rBundlePath);
    /// A table that is missing is logged; one that is damaged throws FormatError, naming the source, table and row.
    void LoadFromAssets(const std::vector<Ptr<Asset>>& rAssets, std::string_view rBundlePath = BundlePath);
    /// Each table from the file of its name, whatever the extension.
    void LoadFromFolder(const std::filesystem::path& rFolder);

    /// The English text, or the ID in decimal when there is none.
    std::string GetMultiLanguage(int nTextID) const;

    const RofTable<RofLanguageRow>& RofLanguageTable() const { return Deref(mLanguage); }
    const RofTable<RofParameterRow>& RofParameterTable() const { return Deref(mParameter); }
    const RofTable<RofCatRow>& RofCatTable() const { return Deref(mCat); }
    const RofTable<RofPlanetRow>& RofPlanetTable() const { return Deref(mPlanet); }
    const RofTable<RofMapRow>& RofMapTable() const { return Deref(mMap); }
    const RofTable<RofTechRow>& RofTechTable() const { return Deref(mTech); }
    const RofTable<RofTechLevelRow>& RofTechLevelTable() const { return Deref(mTechLevel); }
    const RofTable<RofNamesRow>& RofNamesTable() const { return Deref(mNames); }

    // These give null for a table that was not read. The launch has failed then, so a saved record cannot be judged by
    // the table, and must not be blamed for its absence.
    const RofTable<RofParameterRow>* FindParameterTable() const { return Find(mParameter); }
    const RofTable<RofCatRow>* FindCatTable() const { return Find(mCat); }
    const RofTable<RofTechRow>* FindTechTable() const { return Find(mTech); }
    const RofTable<RofTechLevelRow>* FindTechLevelTable() const { return Find(mTechLevel); }

    /// Null when the technology has no such level.
    const RofTechLevelRow* FindTechLevel(int nTechID, int nLevel) const;

private:
    friend TSingleton;
    template <class TRow>
    using Slot = std::optional<RofTable<TRow>>;

    RofManager() = default;

    template <class TRow>
    static const RofTable<TRow>* Find(const Slot<TRow>& rSlot) {
        return rSlot ? &*rSlot : nullptr;
    }

    template <class TRow, Slot<TRow> RofManager::*Table>
    static constexpr TableInfo Describe(ROFPathAttribute rPath);

    /// Throws when the bundle gave no tables, or not all of them.
    void LoadBundle(const Framework::ABLoader::LoaderRequest& rRequest, const std::string& rBundlePath);
    /// rFindFile gives the bytes of an asset name, or null. rSource names the bundle or folder.
    void LoadTables(std::string_view rSource, const std::function<const Bytes*(const std::string&)>& rFindFile);
    /// Their names, separated by commas; empty when all were read.
    std::string MissingTables() const;

    Slot<RofLanguageRow> mLanguage;
    Slot<RofParameterRow> mParameter;
    Slot<RofCatRow> mCat;
    Slot<RofPlanetRow> mPlanet;
    Slot<RofMapRow> mMap;
    Slot<RofTechRow> mTech;
    Slot<RofTechLevelRow> mTechLevel;
    Slot<RofNamesRow> mNames;
};

} // namespace Game
