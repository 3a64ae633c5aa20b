/*
 * Packs the authored objects in the order in which they need each other. All files wait in one map
 * by name; PackAll takes them out one by one, and the finder given to each build takes out and
 * packs a file that is asked for early. The built-in bundle comes last, when nothing is waiting
 * any more. Each bundle collects its own set of dependencies while its entries are compiled.
 */
#include "tools/pack/objects/ObjectStep.h"

#include "core/util/TextTool.h"
#include "engine/anim/Animator.h"
#include "engine/assets/BundleFormat.h"
#include "tools/pack/objects/Documents.h"

namespace Orvane::Pack {
namespace {

namespace fs = std::filesystem;

struct Shelf {
    const char* SourceFolder;
    const char* BundleFolder;
    std::string_view Ending;
};

// The order of the shelves does not decide the order of packing, since the waiting files are
// sorted by name.
constexpr Shelf Shelves[] = {
    {"data", "game/data", BundleFormat::DataEnding},
    {"stage", "game/scene", BundleFormat::TemplateEnding},
    {"views", "game/ui/prefabs", BundleFormat::TemplateEnding},
    {"levels", "game/levels", BundleFormat::SceneEnding},
};

// Runs for every built component and ignores those that are not animators.
void CheckAnimator(Component& rComponent, const DataNode&) {
    if (const auto* animator = dynamic_cast<Animator*>(&rComponent))
        animator->Check();
}

class ObjectPacker {
public:
    explicit ObjectPacker(Packing& rPacking) : mPacking(rPacking), mDocuments(rPacking) {
        for (const Shelf& shelf : Shelves)
            for (const fs::path& file : rPacking.Content.FilesIn(shelf.SourceFolder, ".yaml"))
                mWaiting.emplace(file.stem(), Waiting{file, &shelf});
    }

    void PackAll() {
        // The file leaves the map before it is packed. That is what keeps a reference back to it
        // from packing it a second time.
        while (!mWaiting.empty())
            PackFile(mWaiting.extract(mWaiting.begin()).mapped());
        PackBuiltins();
    }

private:
    struct Waiting {
        fs::path File;
        const Shelf* Home;
    };

    ZipFile::Entry Compile(const fs::path& rFile, std::string_view rEnding, const AssetFinder& rFindAsset) const {
        try {
            return mDocuments.Compile(rFile, rEnding, rFindAsset);
        } catch (const ContentError& rError) {
            // A line inside a piece may be wrong for only one of the piece's users.
            const std::string user = mPacking.Content.NameOf(rFile);
            // An error that starts with this file's name already points to the right place. One in
            // "pieces/button.yaml" met while compiling "views/shop.yaml" gets "(used by
            // views/shop.yaml)" added.
            if (std::string_view(rError.what()).starts_with(user))
                throw;
            throw FormatError("{0} (used by {1})", rError.what(), user);
        }
    }

    void PackFile(Waiting rSource) {
        std::set<std::string> dependencies;
        // The finder fills `dependencies` during Compile, so the entries must be complete before
        // Write is given the set.
        const Entries entries{Compile(rSource.File, rSource.Home->Ending, Finder(dependencies))};
        const std::string name = Core::TextTool::ToLower(rSource.File.stem().string());
        // views/ShopPanel.yaml becomes game/ui/prefabs/shoppanel.ab.
        mPacking.Output.Write(fmt::format("{0}/{1}.ab", rSource.Home->BundleFolder, name), entries, dependencies);
    }

    void PackBuiltins() {
        // All entries share this set because they end up in one bundle. The finder refers to it,
        // so it must outlive the finder.
        std::set<std::string> dependencies;
        const AssetFinder finder = Finder(dependencies);
        Entries entries;
        for (const fs::path& file : mPacking.Content.FilesIn("scenes", ".yaml"))
            entries.push_back(Compile(file, BundleFormat::SceneEnding, finder));
        const DataNode builtins = mDocuments.Read("builtin.yaml");
        for (const DataNode& builtin : builtins.AsList())
            entries.push_back(BuiltinEntry(builtin, finder));
        mPacking.Output.Write(std::string(BundleFormat::BuiltinBundle), entries, dependencies);
    }

    static ZipFile::Entry BuiltinEntry(const DataNode& rSource, const AssetFinder& rFindAsset) {
        rSource.AllowKeys({"path", "text", "asset"});
        const std::string& path = rSource.At("path").AsText();
        if (const DataNode* text = rSource.Find("text"))
            return MakeEntry(path, BundleFormat::TextEnding, ToBytes(text->AsText()));
        const DataNode& target = rSource.At("asset");
        // An alias stores only the target's name. The lookup makes sure that the target exists and
        // passes it through the bundle's dependency set.
        if (!rFindAsset({target.AsText()}))
            target.Fail(fmt::format("unknown asset '{0}'", target.Text));
        return MakeEntry(path, BundleFormat::AliasEnding, ToBytes(target.Text));
    }

    /// A file that is referred to before its turn is packed at once. One that is being packed cannot be found, so
    /// bundles never depend on each other in a circle.
    AssetFinder Finder(std::set<std::string>& rDependencies) {
        return [this, &rDependencies](const AssetQuery& rQuery) {
            Ptr<Asset> asset = mPacking.Output.FindAsset(rQuery, rDependencies);
            // Files on different shelves may share a name, and the one packed first may not answer
            // the query. With data/shop.yaml and views/shop.yaml waiting, the loop packs one, asks
            // again, and packs the other only if needed.
            while (!asset && mWaiting.contains(rQuery.Name)) {
                PackFile(mWaiting.extract(rQuery.Name).mapped());
                asset = mPacking.Output.FindAsset(rQuery, rDependencies);
            }
            return asset;
        };
    }

    Packing& mPacking;
    Documents mDocuments;
    // Keyed by file name without folder or ending; a multimap, since that name may occur on
    // several shelves.
    std::multimap<std::string, Waiting> mWaiting;
};

} // namespace

void PackObjects(Packing& rPacking) {
    // Must be added before PackAll, because the checks run as each file is compiled.
    rPacking.ComponentChecks.push_back(&CheckAnimator);
    ObjectPacker(rPacking).PackAll();
}

} // namespace Orvane::Pack
