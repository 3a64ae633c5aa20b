#pragma once

#include "tools/pack/BundleWriter.h"
#include "tools/pack/Sources.h"

namespace Orvane {
class Component;
}

namespace Orvane::Pack {

/// One run of the packer: what its steps read, write and leave for the steps after them.
struct Packing {
    /// Looks at a component of a template or scene that has been wholly built, and at the map it was written as. It
    /// objects by throwing, or by calling `Fail` on one of the map's items, and may add members to the map.
    using ComponentCheck = std::function<void(Component&, DataNode&)>;

    Sources Content;
    BundleWriter Output;
    /// The name of every picture.
    std::set<std::string> SpriteNames;
    std::vector<ComponentCheck> ComponentChecks;
};

} // namespace Orvane::Pack
