// Bundles. An input is either a whole archive or, since checksums would stop nearly every change to that, one entry:
// its name on a line, then its content, which is put into a sound archive.

#include "engine/assets/BundleFile.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/DataCodec.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scene.h"
#include "tests/fuzz/Target.h"

#include <set>

namespace Orvane::Fuzz {
namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, Bytes>;

// Zip archives begin with these two letters. An entry whose name starts with them is therefore
// read as an archive too.
constexpr std::string_view ArchiveMark = "PK";
constexpr std::size_t LargestSeed = 16 * 1024;
/// There are hundreds of sprites, and they are all alike.
constexpr std::size_t MostSpriteSeeds = 3;

// The map is sorted and holds a name once, so equal entries are always listed in the same order.
Bytes Archive(const Entries& rEntries) {
    std::vector<ZipFile::Entry> list;
    for (const auto& [name, content] : rEntries)
        list.push_back({name, content});
    return ZipFile::Compress(list);
}

// One small entry of several kinds. The texture and its pixels share the name "dot" because they
// belong together; the manifest names a bundle it depends on.
Entries SmallestBundle() {
    DataNode texture;
    texture.Set("density", DataNode::Scalar("1"));
    return {
        {std::string(BundleFormat::ManifestEntry), DataCodec::Encode(BundleManifest{"a.ab", "1", {"b.ab"}}.ToNode())},
        {fmt::format("dot{0}", BundleFormat::TextureEnding), DataCodec::Encode(texture)},
        {fmt::format("dot{0}", BundleFormat::PixelsEnding), Bitmap(2, 2).ToPng()},
        {fmt::format("click{0}", BundleFormat::ClipEnding), Bytes(4)}};
}

// Must match how LoadEntry splits its input: the first line break ends the name, and later ones
// belong to the content.
Bytes EntryInput(const std::string& rName, const Bytes& rContent) {
    return ToBytes(fmt::format("{0}\n{1}", rName, AsText(rContent)));
}

class BundlesTarget : public Target {
public:
    BundlesTarget() {
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(Paths::BundleFolder()))
            if (file.path().extension() == ".ab")
                mShipped.push_back(BundleFile::Open(file));
        // Directory iteration has no fixed order. Sorting keeps both the seeds and the search
        // through the bundles the same from run to run.
        std::ranges::sort(mShipped, {}, &BundleFile::Path);
    }

    std::vector<Bytes> Seeds() override {
        std::vector<Bytes> seeds{Archive(mSmallest)};
        for (const auto& [name, content] : mSmallest)
            seeds.push_back(EntryInput(name, content));
        std::size_t spriteCount = 0;
        for (const Ptr<BundleFile>& bundle : mShipped) {
            const ZipFile archive(bundle->Path());
            for (const std::string& name : archive.Names()) {
                // The counter comes after the test of the ending, so it rises for sprites alone
                // and runs on across bundles: the first three are taken in all.
                const bool isWanted = name.ends_with(BundleFormat::TemplateEnding) ||
                                      name.ends_with(BundleFormat::SceneEnding) ||
                                      name.ends_with(BundleFormat::DataEnding) ||
                                      (name.ends_with(BundleFormat::SpriteEnding) && ++spriteCount <= MostSpriteSeeds);
                if (isWanted)
                    seeds.push_back(EntryInput(name, archive.Read(name)));
            }
        }
        // Applied last, so a sprite that is too large still uses up one of the three places.
        std::erase_if(seeds, [](const Bytes& rSeed) { return rSeed.size() > LargestSeed; });
        return seeds;
    }

    // True means the input was accepted and false that it was refused as malformed. Exceptions of
    // other types are not caught here and reach the caller.
    bool Read(ByteView rInput) override {
        Scene::Current().FreeDestroyed();
        try {
            if (AsText(rInput).starts_with(ArchiveMark))
                Load(rInput);
            else
                LoadEntry(rInput);
            return true;
        } catch (const FormatError&) {
            return false;
        }
    }

private:
    void LoadEntry(ByteView rInput) {
        const auto [name, content] = SplitFirstLine(rInput);
        // Limits names to printable ASCII, from space to tilde. The refusal is a FormatError, so
        // Read reports it like any other malformed input.
        if (name.empty() || name.size() > LargestSeed ||
            !std::ranges::all_of(name, [](char nLetter) { return nLetter >= ' ' && nLetter <= '~'; }))
            throw FormatError("No archive is written with such a name.");
        Entries entries = mSmallest;
        // Compressing is most of the cost, so only the entries that go with this one stay.
        std::erase_if(entries, [stem = fs::path(name).stem()](const auto& rEntry) {
            // The manifest stays whatever the name. Comparing stems keeps entries that differ only
            // in their extension, as a texture needs its pixels.
            return rEntry.first != BundleFormat::ManifestEntry && fs::path(rEntry.first).stem() != stem;
        });
        // Replaces an entry of the same name, the manifest included, or adds a new one.
        entries[name] = ToBytes(content);
        Load(Archive(entries));
        // A texture decodes its pixels only when it is first drawn.
        if (name.ends_with(BundleFormat::PixelsEnding))
            Bitmap::FromPng(entries[name]);
    }

    // A bundle is opened from a path, so the bytes go through one file that each input overwrites.
    // Loading all assets and building each scene forces the content to be decoded, not just
    // listed.
    void Load(ByteView rArchive) {
        const fs::path file = Paths::DataFolder() / "input.ab";
        Files::WriteBytes(file, rArchive);
        BundleFile bundle(file);
        bundle.All(mOutside);
        for (const std::string& scene : bundle.SceneNames())
            bundle.BuildScene(scene, mOutside);
    }

    // The first bundle in path order that has the asset wins. Passing the same finder on lets a
    // shipped asset find its own dependencies in the other bundles.
    Ptr<Asset> FindShipped(const AssetQuery& rQuery) {
        for (const Ptr<BundleFile>& bundle : mShipped)
            if (const Ptr<Asset> asset = bundle->Find(rQuery, mOutside))
                return *mKept.insert(asset).first;
        return nullptr;
    }

    // Copied for each entry input, so no change carries over to the next one.
    const Entries mSmallest = SmallestBundle();
    std::vector<Ptr<BundleFile>> mShipped;
    /// So that an atlas is not read again for each input.
    std::set<Ptr<Asset>> mKept;
    // Captures this, so the target must stay at one address; it is created on the heap and handed
    // out by pointer.
    AssetFinder mOutside = [this](const AssetQuery& rQuery) { return FindShipped(rQuery); };
};

} // namespace

// The constructor opens the shipped bundles, so the bundle folder has to be set up before this
// call.
std::unique_ptr<Target> MakeBundlesTarget() {
    return std::make_unique<BundlesTarget>();
}

} // namespace Orvane::Fuzz
