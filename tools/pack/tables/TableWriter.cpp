/*
 * Writes a table as binary: a header, the numbers of rows and columns, a descriptor for each
 * column, then the cells row by row. Cells follow the order of the columns given here, whatever
 * their order in the CSV file, and numbers are written big-endian.
 */
#include "tools/pack/tables/TableWriter.h"

#include "engine/platform/BinaryWriter.h"
#include "game/flow/tables/RofTable.h"

namespace Orvane::Pack {
namespace {

std::string WithLineBreaks(std::string rText) {
    constexpr std::string_view Escape = "\\n";
    for (std::size_t at = 0; (at = rText.find(Escape, at)) != std::string::npos;)
        rText.replace(at, Escape.size(), "\n");
    return rText;
}

/// The column's name and the number of its kind, for whoever inspects the file.
void WriteDescriptor(BinaryWriter& rWriter, const Game::RofColumn& rColumn) {
    const std::string_view name = rColumn.Name;
    // One byte holds the length, so a name may have at most 255 bytes.
    rWriter.Write(static_cast<std::uint8_t>(name.size()));
    rWriter.WriteBytes(AsBytes(name));
    // The index in the variant is written, so reordering its types changes the file.
    rWriter.WriteBigEndian(static_cast<std::uint16_t>(rColumn.Field.index()));
}

void WriteCell(BinaryWriter& rWriter, const CsvTable::Row& rRow, const Game::RofColumn& rColumn) {
    // Only the type of the pointer matters; it picks how the cell is parsed.
    const auto write = [&]<class T>(T*) {
        if constexpr (std::is_same_v<T, std::string>) {
            const std::string text = WithLineBreaks(rRow.Text(rColumn.Name));
            // Counted after the line breaks are put in, as each one shortens the text by a byte.
            rWriter.WriteBigEndian(static_cast<std::uint32_t>(text.size()));
            rWriter.WriteBytes(AsBytes(text));
        } else {
            rWriter.WriteBigEndian(rRow.Parse<T>(rColumn.Name));
        }
    };
    std::visit(write, rColumn.Field);
}

} // namespace

Bytes WriteTable(const std::vector<Game::RofColumn>& rColumns, const std::vector<CsvTable::Row>& rRows) {
    BinaryWriter writer;
    writer.WriteBytes(Bytes(Game::RofTableBase::HeaderSize));
    writer.WriteBigEndian(static_cast<std::uint32_t>(rRows.size()));
    writer.WriteBigEndian(static_cast<std::uint32_t>(rColumns.size()));
    for (const Game::RofColumn& column : rColumns)
        WriteDescriptor(writer, column);
    for (const CsvTable::Row& row : rRows) {
        for (const Game::RofColumn& column : rColumns)
            WriteCell(writer, row, column);
        // Cells are fetched by name, so surplus columns would pass unnoticed without this count.
        if (row.Cells.size() != rColumns.size())
            throw ContentError({row.Where.File, 1}, fmt::format("the table has only {0} columns", rColumns.size()));
    }
    return writer.Written();
}

} // namespace Orvane::Pack
