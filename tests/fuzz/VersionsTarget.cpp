// The version table, and the loader's walk through the dependencies that it lists.

#include "engine/platform/BinaryReader.h"
#include "engine/platform/BinaryWriter.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "framework/assets/ABLoaderVersion.h"
#include "framework/assets/ABVersion.h"
#include "tests/fuzz/Target.h"

namespace Orvane::Fuzz {
namespace {

using namespace Framework;

void Fill(ABVersion& rTable, ByteView rFile) {
    BinaryReader reader(rFile);
    rTable.Deserialize(reader);
}

Bytes Written(const ABVersion& rTable) {
    BinaryWriter writer;
    rTable.Serialize(writer);
    return writer.Written();
}

// The loader is a single instance shared by all inputs, so each walk starts by initializing it.
void WalkDependencies(const ABVersion::Table& rEntries) {
    ABLoaderVersion& loader = ABLoaderVersion::Instance();
    loader.Initialize();
    for (const auto& [key, entry] : rEntries) {
        // Skips entries that are null, have no list of dependencies or bear a name that was
        // already added. The last can happen because an entry's own name need not match its key.
        if (!entry || !entry->D || loader.Entries->ContainsKey(entry->N))
            continue;
        loader.AddEntry(LoaderSpace::Streaming, *entry);
        // Checks one direction only. An entry a.ab that lists a.ab must be noticed, but the loader
        // may also report one that does not list itself, as when a.ab needs b.ab and b.ab needs
        // a.ab.
        const bool namesItself = std::ranges::count(*entry->D, entry->N) > 0;
        Require(loader.DependsOnItself(entry->N) || !namesItself, "a circle of dependencies is noticed");
    }
}

class VersionsTarget : public Target {
public:
    std::vector<Bytes> Seeds() override {
        const Bytes shipped = Files::ReadBytes(Paths::BundleFolder() / ABVersion::ABVersion_File_Bin);
        const auto entry = std::make_shared<ABVersionEntry>();
        entry->N = "a.ab";
        // The entry lists itself, which makes the circle, and b.ab, which has no entry in this
        // table.
        entry->D = {"a.ab", "b.ab"};
        ABVersion circle;
        circle.Entries.emplace().Add(entry->N, entry);
        return {shipped, Written(circle)};
    }

    bool Read(ByteView rInput) override {
        ABVersion table;
        try {
            Fill(table, rInput);
        } catch (const FormatError&) {
            return false;
        } catch (const ArgumentError&) {
            return false; // A name is there twice.
        }
        // The input is not compared with its own writing; the two writings are compared. The
        // second Fill stands outside the try, so refusing a table that was just written is a
        // fault.
        const Bytes written = Written(table);
        ABVersion copy;
        Fill(copy, written);
        Require(Written(copy) == written, "a table that was written reads back the same");
        if (table.Entries)
            WalkDependencies(*table.Entries);
        return true;
    }
};

} // namespace

std::unique_ptr<Target> MakeVersionsTarget() {
    return std::make_unique<VersionsTarget>();
}

} // namespace Orvane::Fuzz
