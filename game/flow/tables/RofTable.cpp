/*
 * Parses a whole configuration table in the constructor, then serves its rows by ID or file
 * position. One dictionary owns the rows under their IDs, the other maps positions to IDs, so a
 * lookup by position passes through both.
 */
#include "game/flow/tables/RofTable.h"

#include "engine/platform/BinaryReader.h"

namespace Game {

RofTableBase::RofTableBase(ByteView rFile, RowFactory rMakeRow) {
    BinaryReader reader(rFile);
    reader.ReadBytes(HeaderSize);
    const auto rowCount = reader.ReadBigEndian<std::uint32_t>();
    const auto columnCount = reader.ReadBigEndian<std::uint32_t>();
    for (std::uint32_t column = 0; column < columnCount; ++column)
        reader.ReadBytes(reader.Read<std::uint8_t>() + DescriptorTailSize);
    mColNum = static_cast<int>(columnCount);

    // Rows read by offset, not through the reader. Two descriptors with length bytes 5 and 3 put
    // the first row at 64 + 8 + 7 + 5 = 84.
    int cursor = static_cast<int>(rFile.size() - reader.Rest().size());
    for (std::uint32_t position = 0; position < rowCount; ++position) {
        try {
            const Ptr<IRofBase> row = rMakeRow();
            const int next = row->ReadBody(rFile, cursor);
            mIDMap.Add(row->ID, row);
            mRowMap.Add(mRowNum++, row->ID);
            // Moves on only after both additions, so an error still reports this row's first byte.
            cursor = next;
        } catch (const Error& rError) {
            throw FormatError("Row {0} of {1}, from byte {2}: {3}", position + 1, rowCount, cursor, rError.what());
        }
    }
}

const IRofBase* RofTableBase::FindByID(int nID) const {
    const Ptr<IRofBase>* row = mIDMap.Find(nID);
    return row ? row->get() : nullptr;
}

const IRofBase* RofTableBase::FindByRow(int nRow) const {
    const int* id = mRowMap.Find(nRow);
    return id ? FindByID(*id) : nullptr;
}

} // namespace Game
