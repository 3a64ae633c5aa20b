// The table reader. An input is read as each of the tables in turn.

#include "game/flow/tables/RofManager.h"
#include "tests/fuzz/Target.h"
#include "tools/pack/tables/TableWriter.h"

namespace Orvane::Fuzz {
namespace {

using namespace Game;

/// A number suits a column of any kind.
Pack::CsvTable::Row RowOf(const std::vector<RofColumn>& rColumns, const char* rNumber) {
    Pack::CsvTable::Row row;
    for (const RofColumn& column : rColumns)
        row.Cells.emplace_back(column.Name, rNumber);
    return row;
}

// The example row comes first, then the row of each table that the game lists. Seeds and Read both
// go through the kinds in this order.
std::vector<RofTableBase::RowFactory> RowKinds() {
    std::vector<RofTableBase::RowFactory> kinds{&RofTable<RofExampleRow>::MakeRow};
    for (const RofManager::TableInfo& table : RofManager::Tables())
        kinds.push_back(table.MakeRow);
    return kinds;
}

// Takes the kind of row as a factory at run time, where RofTable needs it as a template argument.
// The using line makes FindByRow public here.
struct AnyTable : RofTableBase {
    using RofTableBase::FindByRow;
    using RofTableBase::RofTableBase;
};

// Both exceptions count as proper refusals; whatever else is thrown passes through as a fault. A
// table with no rows skips the loop and is taken.
bool ReadTable(ByteView rFile, RofTableBase::RowFactory rMakeRow) {
    try {
        const AnyTable table(rFile, rMakeRow);
        for (int row = 0; row < table.RowNum(); ++row)
            Require(table.FindByRow(row) != nullptr, "every row that is counted can be found");
        return true;
    } catch (const FormatError&) {
        return false;
    } catch (const ArgumentError&) {
        return false;
    }
}

class TablesTarget : public Target {
public:
    std::vector<Bytes> Seeds() override {
        std::vector<Bytes> seeds;
        for (const RofTableBase::RowFactory makeRow : mKinds) {
            const Ptr<IRofBase> sample = makeRow();
            const std::vector<RofColumn> columns = sample->Columns();
            // Two rows with different numbers, so that a mix-up of rows can change what is read.
            seeds.push_back(Pack::WriteTable(columns, {RowOf(columns, "1"), RowOf(columns, "10101")}));
        }
        return seeds;
    }

    bool Read(ByteView rInput) override {
        // Counts instead of asking whether any kind fits, because a search would stop at the first
        // one that does and the later kinds would never see the input.
        return std::ranges::count_if(mKinds, [rInput](auto rMakeRow) { return ReadTable(rInput, rMakeRow); }) > 0;
    }

private:
    std::vector<RofTableBase::RowFactory> mKinds = RowKinds();
};

} // namespace

std::unique_ptr<Target> MakeTablesTarget() {
    return std::make_unique<TablesTarget>();
}

} // namespace Orvane::Fuzz
