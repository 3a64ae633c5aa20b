#pragma once

#include "engine/assets/DataNode.h"

#include <map>

namespace Orvane::Pack {

/// The reusable pieces of content/pieces, and the expansion of a tree that uses them: `use`, `with`, `override`,
/// `slot`, `repeat`, `if` and `$parameter`. It knows nothing of objects or components beyond `name` and `children`.
class Pieces {
public:
    /// Adds each item of the map as a piece named by its key.
    void Add(const DataNode& rFile);

    DataNode Expand(const DataNode& rSource) const;

private:
    struct Scope {
        DataNode Values;
        int Depth = 0;
    };

    /// Empty when the node drops out: its `if` fails or it is a parameter without a value.
    std::optional<DataNode> Expand(const DataNode& rSource, const Scope& rScope) const;
    DataNode ExpandList(const DataNode& rSource, const Scope& rScope) const;
    std::optional<DataNode> ExpandMap(const DataNode& rSource, const Scope& rScope) const;
    std::vector<Scope> Repetitions(const DataNode& rCount, const Scope& rScope) const;
    std::optional<DataNode> Instantiate(const DataNode& rName, DataNode rUse, int nDepth) const;

    std::map<std::string, DataNode> mPieces;
};

} // namespace Orvane::Pack
