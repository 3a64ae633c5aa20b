/*
 * Makes the assets of one archive on demand and shares them while they are in use. Open returns
 * the same BundleFile for the same path and version; the constructor sorts the entries into scenes
 * and asset slots without making anything. Find and All go through Get, which reuses a living
 * asset or has its AssetKind make one, and references met on the way come back into Find before
 * they go outside.
 */
#include "engine/assets/BundleFile.h"

#include "engine/assets/AssetKind.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/base/Runtime.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;

struct OpenFiles {
    /// By path and version: a file that has been replaced is another file.
    std::map<std::tuple<fs::path, fs::file_time_type, std::uintmax_t>, Ptr<BundleFile>> Files;
};

} // namespace

Ptr<BundleFile> BundleFile::Open(const fs::path& rPath) {
    auto& files = Runtime::Local<OpenFiles>().Files;
    // Drops files that nobody but this map holds. One with a living asset must stay, or opening
    // the file again would make a second copy of that asset.
    std::erase_if(
        files, [](const auto& rEntry) { return rEntry.second.use_count() == 1 && !rEntry.second->IsAnyAssetHeld(); });
    std::error_code missing;
    // With the error code, a missing file does not throw here but is left to the constructor.
    const std::tuple key(rPath.lexically_normal(), fs::last_write_time(rPath, missing), fs::file_size(rPath, missing));
    if (!files.contains(key))
        files.emplace(key, std::make_shared<BundleFile>(rPath));
    return files.at(key);
}

BundleFile::BundleFile(const fs::path& rPath)
    : mZip(rPath), mManifest(BundleManifest::FromNode(PackedEntry{mZip, ""}.Tree(BundleFormat::ManifestEntry))) {
    for (const std::string& entry : mZip.Names()) {
        // "ui/ok.sprite" splits into "ui/ok" and ".sprite". Without a dot, rfind gives its largest
        // value, min turns that into the length, and the ending is empty.
        const std::size_t dot = std::min(entry.rfind('.'), entry.size());
        const std::string ending = entry.substr(dot);
        if (ending == BundleFormat::SceneEnding)
            mSceneNames.push_back(entry.substr(0, dot));
        else if (const AssetKind* kind = AssetKind::OfEnding(ending))
            mSlots.push_back({entry.substr(0, dot), kind});
    }
}

bool BundleFile::IsAnyAssetHeld() const {
    return std::ranges::any_of(mSlots, [](const Slot& rSlot) { return !rSlot.Made.expired(); });
}

Ptr<Asset> BundleFile::Find(const AssetQuery& rQuery, const AssetFinder& rOutside) {
    // A null type means that the kind cannot tell yet, so the slot passes and the finished asset
    // is tested again below.
    const auto fits = [&rQuery](const Type* rType) { return !rQuery.Wanted || !rType || rType->IsA(*rQuery.Wanted); };
    for (Slot& slot : mSlots) {
        // Skipping a slot in the making lets a sprite refer to a texture of its own name.
        if (slot.Name != rQuery.Name || slot.IsBeingMade || !fits(slot.Kind->Makes))
            continue;
        if (Ptr<Asset> asset = Get(slot, rOutside); fits(&asset->GetType()))
            return asset;
    }
    return nullptr;
}

std::vector<Ptr<Asset>> BundleFile::All(const AssetFinder& rOutside) {
    std::vector<Ptr<Asset>> assets;
    assets.reserve(mSlots.size());
    for (Slot& slot : mSlots)
        assets.push_back(Get(slot, rOutside));
    return assets;
}

Ptr<Template> BundleFile::BuildScene(const std::string& rName, const AssetFinder& rOutside) {
    if (std::ranges::count(mSceneNames, rName) == 0)
        return nullptr;
    const DataNode document = PackedEntry{mZip, rName}.Tree(BundleFormat::SceneEnding);
    return ObjectBuilder(document, InsideThen(rOutside)).BuildScene(rName);
}

Ptr<Asset> BundleFile::Get(Slot& rSlot, const AssetFinder& rOutside) {
    if (Ptr<Asset> held = rSlot.Made.lock())
        return held;
    // An asset cannot find itself while it is being made, so a circle of references fails instead of recursing.
    rSlot.IsBeingMade = true;
    // Serves as a scope guard: the mark is removed even when Make throws, so that a later attempt
    // is not skipped.
    const std::unique_ptr<Slot, void (*)(Slot*)> unmark(&rSlot, [](Slot* rDone) { rDone->IsBeingMade = false; });
    Ptr<Asset> asset = rSlot.Kind->Make({mZip, rSlot.Name}, InsideThen(rOutside));
    // An alias yields an asset that belongs to another bundle and must keep its name there.
    if (rSlot.Kind->Ending != BundleFormat::AliasEnding)
        asset->SetName(rSlot.Name);
    rSlot.Made = asset;
    return asset;
}

// The finder holds rOutside by reference, so it is good only during the call that received it.
AssetFinder BundleFile::InsideThen(const AssetFinder& rOutside) {
    return [this, &rOutside](const AssetQuery& rQuery) {
        Ptr<Asset> asset = Find(rQuery, rOutside);
        return asset ? asset : rOutside(rQuery);
    };
}

} // namespace Orvane
