/*
 * Builds the version table from the bundles that the earlier steps left in the output, saves it,
 * and writes a digest of the saved file.
 */
#include "tools/pack/VersionStep.h"

#include "engine/assets/BundleFile.h"
#include "engine/assets/BundleFormat.h"
#include "engine/platform/Files.h"
#include "engine/platform/Md5.h"
#include "framework/assets/ABVersion.h"

namespace Orvane::Pack {
namespace {

using Framework::ABVersion;
using Framework::ABVersionEntry;

/// A downloaded bundle replaces the shipped one only with a higher version.
constexpr int ShippedVersion = 1;

// Reads the finished bundle from disk, so that the digest and the size describe the same bytes.
Ptr<ABVersionEntry> EntryOf(const BundleFile& rBundle) {
    const Bytes content = Files::ReadBytes(rBundle.Path());
    auto entry = std::make_shared<ABVersionEntry>();
    entry->N = rBundle.Manifest().Name;
    entry->V = ShippedVersion;
    entry->M = Md5Text(content);
    entry->S = std::ssize(content);
    entry->D = rBundle.Manifest().Dependencies;
    return entry;
}

} // namespace

void WriteVersionTable(Packing& rPacking) {
    ABVersion table;
    // `Entries` needs a value before the loop can add to it.
    table.Entries.emplace();
    for (const auto& [name, bundle] : rPacking.Output.Bundles())
        if (name != BundleFormat::BuiltinBundle)
            table.Entries->Add(name, EntryOf(*bundle));

    const std::filesystem::path file = rPacking.Output.Folder() / ABVersion::ABVersion_File_Bin;
    table.Save(file);
    // The digest is taken from the file as saved, so the table must be written first.
    Files::WriteText(rPacking.Output.Folder() / ABVersion::ABVersion_File_MD5, Md5Text(Files::ReadBytes(file)));
}

} // namespace Orvane::Pack
