#pragma once

#include "core/collections/Dict.h"
#include "engine/base/Ptr.h"
#include "game/flow/tables/IRofBase.h"

namespace Game {

/// What all tables share, whatever their row class.
///
/// A table's file is big-endian: a header area that is not read, the row count, the column count, a descriptor for each
/// column (a length byte, that many bytes and two more; not read either), then the rows without padding.
class RofTableBase {
public:
    using RowFactory = Ptr<IRofBase> (*)();

    static constexpr std::size_t HeaderSize = 64;
    static constexpr std::size_t DescriptorTailSize = 2;

    /// Throws FormatError for a file that ends early or a repeated ID, naming the row and its first byte.
    RofTableBase(ByteView rFile, RowFactory rMakeRow);

    int RowNum() const { return mRowNum; }
    int ColNum() const { return mColNum; }

protected:
    const IRofBase* FindByID(int nID) const;
    const IRofBase* FindByRow(int nRow) const;

private:
    Dict<int, Ptr<IRofBase>> mIDMap;
    Dict<int, int> mRowMap;
    int mRowNum = 0;
    int mColNum = 0;
};

/// A read-only configuration table.
template <class T>
class RofTable : public RofTableBase {
public:
    static Ptr<IRofBase> MakeRow() { return std::make_shared<T>(); }

    explicit RofTable(ByteView rFile) : RofTableBase(rFile, &MakeRow) {}

    /// Null when there is no such row.
    const T* GetDataByID(int nID) const { return static_cast<const T*>(FindByID(nID)); }
    /// By position in the file, from 0; null when there is no such row.
    const T* GetDataByRow(int nRow) const { return static_cast<const T*>(FindByRow(nRow)); }
};

} // namespace Game
