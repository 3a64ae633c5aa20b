#pragma once

#include "core/util/NumberText.h"
#include "engine/assets/DataNode.h"

#include <cmath>
#include <filesystem>

namespace Orvane::Pack {

/// A CSV file: a header, then one row of as many cells on each line. A cell with commas or quotes stands in double
/// quotes, with its own doubled. Every fault is a ContentError at its line.
struct CsvTable {
    struct Row {
        SourceLocation Where;
        /// Each cell with the name of its column, from left to right.
        std::vector<std::pair<std::string, std::string>> Cells;

        const std::string& Text(std::string_view rColumn) const;
        int Number(std::string_view rColumn, int nLeast, int nMost) const;

        template <class T>
        T Parse(std::string_view rColumn) const {
            const std::optional<T> number = Core::NumberText::Parse<T>(Text(rColumn));
            if (!number || !std::isfinite(*number))
                throw ContentError(Where, fmt::format("{0} '{1}' is not a {2}number", rColumn, Text(rColumn),
                                                      std::is_integral_v<T> ? "whole " : ""));
            return *number;
        }
    };

    std::vector<Row> Rows;

    static CsvTable Read(const std::filesystem::path& rFile);
    /// rFile is the name that its rows and errors carry.
    static CsvTable Parse(std::string_view rText, const std::string& rFile);

    /// The row with that text in the column "Name", or none.
    const Row* Find(std::string_view rName) const;
};

} // namespace Orvane::Pack
