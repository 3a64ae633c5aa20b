#include "tools/pack/Packer.h"

#include "engine/platform/Paths.h"
#include "tools/pack/VersionStep.h"
#include "tools/pack/art/ArtStep.h"
#include "tools/pack/bindings/BindingChecks.h"
#include "tools/pack/objects/ObjectStep.h"
#include "tools/pack/sound/SoundStep.h"
#include "tools/pack/tables/TableStep.h"

namespace Orvane::Pack {

PackResult PackContent(const std::filesystem::path& rSourceFolder, const std::filesystem::path& rContentFolder,
                       std::vector<Packing::ComponentCheck> rFirstChecks) {
    Packing packing{Sources(rSourceFolder), BundleWriter(Paths::BundleFolder(rContentFolder))};
    packing.ComponentChecks = std::move(rFirstChecks);

    // Each step may refer to what the ones above it have packed, and add checks for the objects below.
    PackArt(packing);
    PackSounds(packing);
    AddBindingChecks(packing);
    PackTables(packing);
    PackObjects(packing);
    WriteVersionTable(packing);

    packing.Output.RemoveStale();
    return {static_cast<int>(packing.Output.Bundles().size()), packing.Output.RewrittenCount()};
}

} // namespace Orvane::Pack
