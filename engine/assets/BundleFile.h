#pragma once

#include "engine/assets/AssetFinder.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/ZipFile.h"

namespace Orvane {

class Template;
struct AssetKind;

/// The assets in one bundle file, each made when it is first asked for. It keeps none of them alive, but hands out the
/// same one for as long as somebody does. Damage throws a `ContentError`.
class BundleFile {
public:
    /// Shares the file with everyone who has it open or holds one of its assets, so a picture is never in memory twice.
    static Ptr<BundleFile> Open(const std::filesystem::path& rPath);

    explicit BundleFile(const std::filesystem::path& rPath);

    const std::filesystem::path& Path() const { return mZip.Path(); }
    const BundleManifest& Manifest() const { return mManifest; }
    bool IsAnyAssetHeld() const;

    /// `rOutside` resolves the references that lead out of this file.
    Ptr<Asset> Find(const AssetQuery& rQuery, const AssetFinder& rOutside);
    std::vector<Ptr<Asset>> All(const AssetFinder& rOutside);

    const std::vector<std::string>& SceneNames() const { return mSceneNames; }
    /// Null when it has no scene of that name.
    Ptr<Template> BuildScene(const std::string& rName, const AssetFinder& rOutside);

private:
    struct Slot {
        std::string Name;
        const AssetKind* Kind;
        std::weak_ptr<Asset> Made;
        bool IsBeingMade = false;
    };

    Ptr<Asset> Get(Slot& rSlot, const AssetFinder& rOutside);
    AssetFinder InsideThen(const AssetFinder& rOutside);

    ZipFile mZip;
    BundleManifest mManifest;
    std::vector<Slot> mSlots;
    std::vector<std::string> mSceneNames;
};

} // namespace Orvane
