#pragma once

#include "engine/platform/Bytes.h"
#include "ui/GameNamespace.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Game {

/// One field of a row.
struct RofColumn {
    /// What the value names, so that the packer can check it. An empty name or a 0 names nothing.
    enum class Reference { None, Sprite, Text };

    const char* Name;
    std::variant<int*, std::int64_t*, float*, double*, std::string*> Field;
    Reference Names = Reference::None;
};

/// A row of a configuration table. Its list of columns serves both the game, which reads rows, and the packer, which
/// writes them.
class IRofBase {
public:
    virtual ~IRofBase() = default;

    /// Reads the row that starts at that offset and gives the offset after it. Throws FormatError when the data ends
    /// inside the row.
    int ReadBody(ByteView rData, int nOffset);

    /// The fields in file order, ID first.
    virtual std::vector<RofColumn> Columns() = 0;

    int ID = 0;
};

} // namespace Game
