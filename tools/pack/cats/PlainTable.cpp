/*
 * Reads a whole CSV file into rows whose cells carry their column names, so callers ask by name
 * and the order of columns does not matter. Read takes the first line as the header and holds each
 * later line to its width. Cells stay text until Number parses one.
 */
#include "tools/pack/cats/PlainTable.h"

#include "engine/platform/Files.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace Orvane::Pack {
namespace {

std::vector<std::string> CellsOf(const std::string& rLine) {
    std::vector<std::string> cells;
    // The added comma keeps an empty last cell: "a,b," yields three cells, where getline alone
    // would stop after two.
    std::istringstream line(rLine + ',');
    for (std::string cell; std::getline(line, cell, ',');)
        cells.push_back(cell);
    return cells;
}

PlainTable::Row RowOf(const std::vector<std::string>& rHeader, const std::string& rLine, const SourceLocation& rWhere) {
    const std::vector<std::string> cells = CellsOf(rLine);
    if (cells.size() != rHeader.size())
        throw ContentError(rWhere, fmt::format("{0} cells under a header of {1}", cells.size(), rHeader.size()));
    PlainTable::Row row{rWhere, {}};
    for (std::size_t i = 0; i < cells.size(); ++i)
        row.Cells.emplace_back(rHeader[i], cells[i]);
    return row;
}

} // namespace

const std::string& PlainTable::Row::Text(std::string_view rColumn) const {
    for (const auto& [column, text] : Cells)
        if (column == rColumn)
            return text;
    throw ContentError({Where.File, 1}, fmt::format("the column '{0}' is missing", rColumn));
}

int PlainTable::Row::Number(std::string_view rColumn, int nLeast, int nMost) const {
    const std::string& text = Text(rColumn);
    const char* const end = text.data() + text.size();
    int number = 0;
    const std::from_chars_result read = std::from_chars(text.data(), end, number);
    // Parsing stops at the first character that does not fit, so the test against `end` rejects
    // "12px". An empty cell or a number too large for int sets the error code.
    if (read.ec != std::errc() || read.ptr != end || number < nLeast || number > nMost)
        throw ContentError(Where,
                           fmt::format("{0} '{1}' is not a number from {2} to {3}", rColumn, text, nLeast, nMost));
    return number;
}

PlainTable PlainTable::Read(const std::filesystem::path& rFile) {
    PlainTable table;
    std::vector<std::string> header;
    std::istringstream text(Files::ReadText(rFile));
    int lineNumber = 0;
    for (std::string line; std::getline(text, line);) {
        ++lineNumber;
        std::erase(line, '\r');
        // CellsOf returns at least one cell, so the header is empty only until the first line is
        // read. Later blank lines are skipped but counted, which keeps reported line numbers
        // right.
        if (header.empty())
            header = CellsOf(line);
        else if (!line.empty())
            table.Rows.push_back(RowOf(header, line, {rFile.string(), lineNumber}));
    }
    return table;
}

// The first match wins. The pointer leads into Rows, so it lasts only while the table stays
// unchanged.
const PlainTable::Row* PlainTable::Find(std::string_view rName) const {
    const auto row = std::ranges::find_if(Rows, [&](const Row& rRow) { return rRow.Text("Name") == rName; });
    return row == Rows.end() ? nullptr : &*row;
}

} // namespace Orvane::Pack
