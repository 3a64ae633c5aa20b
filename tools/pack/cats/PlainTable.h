#pragma once

#include "engine/assets/DataNode.h"

#include <filesystem>

namespace Orvane::Pack {

/// A CSV file of plain words: a header, then rows of as many cells, none of them quoted.
struct PlainTable {
    struct Row {
        SourceLocation Where;
        /// Each cell with the name of its column, from left to right.
        std::vector<std::pair<std::string, std::string>> Cells;

        const std::string& Text(std::string_view rColumn) const;
        int Number(std::string_view rColumn, int nLeast, int nMost) const;
    };

    std::vector<Row> Rows;

    static PlainTable Read(const std::filesystem::path& rFile);

    /// The row with that text in the column "Name", or none.
    const Row* Find(std::string_view rName) const;
};

} // namespace Orvane::Pack
