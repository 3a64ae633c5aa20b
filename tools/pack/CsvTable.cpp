/*
 * Turns the text of a CSV file into rows whose cells carry the names of their columns. `Parse`
 * goes line by line: the first line gives the header, and each later one is cut by `CellsOf` and
 * matched with the header by `RowOf`. The accessors of a row then search by column name and throw
 * at the row's place when a value does not fit.
 */
#include "tools/pack/CsvTable.h"

#include "core/util/TextTool.h"
#include "engine/platform/Files.h"

#include <algorithm>

namespace Orvane::Pack {
namespace {

constexpr char Quote = '"';

// Cuts at commas outside quotes. The line a,"b ""c""",d gives the three cells a, b "c" and d.
// There is always at least one cell, even for an empty line.
std::vector<std::string> CellsOf(std::string_view rLine, const SourceLocation& rWhere) {
    std::vector<std::string> cells(1);
    bool isQuoted = false;
    char previous = 0;
    for (const char letter : rLine) {
        if (letter == Quote) {
            isQuoted = !isQuoted;
            // Of a doubled quote, the first seems to close the cell and the second to open it again.
            if (isQuoted && previous == Quote)
                cells.back() += Quote;
            else if (isQuoted && !cells.back().empty())
                throw ContentError(rWhere, "a cell with quotes must stand in quotes, with its own doubled");
        } else if (letter == ',' && !isQuoted) {
            cells.emplace_back();
        } else {
            cells.back() += letter;
        }
        previous = letter;
    }
    // Lines are split before cells, so a quoted cell that runs on to the next line ends up here as
    // well.
    if (isQuoted)
        throw ContentError(rWhere, "a quote is not closed");
    return cells;
}

CsvTable::Row RowOf(const std::vector<std::string>& rHeader, std::string_view rLine, const SourceLocation& rWhere) {
    const std::vector<std::string> cells = CellsOf(rLine, rWhere);
    // Too few cells are as wrong as too many; with equal counts, each cell can be paired with its
    // column by index.
    if (cells.size() != rHeader.size())
        throw ContentError(rWhere, fmt::format("{0} cells under a header of {1}", cells.size(), rHeader.size()));
    CsvTable::Row row{rWhere, {}};
    for (std::size_t i = 0; i < cells.size(); ++i)
        row.Cells.emplace_back(rHeader[i], cells[i]);
    return row;
}

} // namespace

const std::string& CsvTable::Row::Text(std::string_view rColumn) const {
    for (const auto& [column, text] : Cells)
        if (column == rColumn)
            return text;
    throw ContentError({Where.File, 1}, fmt::format("the column '{0}' is missing", rColumn));
}

// Both bounds are allowed values.
int CsvTable::Row::Number(std::string_view rColumn, int nLeast, int nMost) const {
    const std::optional<int> number = Core::NumberText::Parse<int>(Text(rColumn));
    if (!number || *number < nLeast || *number > nMost)
        throw ContentError(
            Where, fmt::format("{0} '{1}' is not a number from {2} to {3}", rColumn, Text(rColumn), nLeast, nMost));
    return *number;
}

CsvTable CsvTable::Read(const std::filesystem::path& rFile) {
    return Parse(Files::ReadText(rFile), rFile.string());
}

CsvTable CsvTable::Parse(std::string_view rText, const std::string& rFile) {
    CsvTable table;
    std::vector<std::string> header;
    SourceLocation where{rFile};
    for (std::string_view line : Core::TextTool::Split(rText, '\n')) {
        // Blank lines are counted before they are skipped, so that errors name the true line of
        // the file.
        ++where.Line;
        // Removes the carriage return that Windows line ends leave behind, which would otherwise
        // stick to the last cell.
        line = Core::TextTool::Trim(line, "\r");
        if (header.empty())
            header = CellsOf(line, where);
        else if (!line.empty())
            table.Rows.push_back(RowOf(header, line, where));
    }
    return table;
}

// Throws if it meets a row without a "Name" column. The pointer leads into `Rows`, so it holds
// only while the table lives and its rows are not changed.
const CsvTable::Row* CsvTable::Find(std::string_view rName) const {
    const auto row = std::ranges::find_if(Rows, [&](const Row& rRow) { return rRow.Text("Name") == rName; });
    return row == Rows.end() ? nullptr : &*row;
}

} // namespace Orvane::Pack
