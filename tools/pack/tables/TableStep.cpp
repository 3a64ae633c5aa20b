/*
 * Collects the CSV rows of each table, checks them and writes the tables into one bundle. The text
 * IDs are gathered from the language table first, because the cells of the tables and, later, the
 * text components are checked against them.
 */
#include "tools/pack/tables/TableStep.h"

#include "engine/assets/BundleFormat.h"
#include "game/flow/tables/RofManager.h"
#include "tools/pack/Packing.h"
#include "tools/pack/tables/TableWriter.h"
#include "ui/widgets/WText.h"

namespace Orvane::Pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* TableFolder = "tables";
constexpr const char* LanguageTable = "RofLanguage";

using Rows = std::vector<CsvTable::Row>;

/// The rows of each table's files, in the order of the files' names.
std::map<std::string, Rows> ReadTables(const Sources& rContent) {
    std::map<std::string, Rows> tables;
    for (const fs::path& file : rContent.FilesIn(TableFolder, ".csv")) {
        // The second part of the path names the table, so `tables/A.csv` and `tables/A/b.csv` both
        // add to `A`.
        const std::string name = std::next(file.begin())->stem();
        const auto isNamed = [&name](const auto& rTable) { return rTable.Path.AssetName == name; };
        if (std::ranges::none_of(Game::RofManager::Tables(), isNamed))
            throw ContentError({rContent.NameOf(file)}, fmt::format("the game has no table '{0}'", name));
        const CsvTable table = CsvTable::Parse(rContent.ReadText(file), rContent.NameOf(file));
        // `tables[name]` makes the table even if the file has no rows, so it is still written.
        std::ranges::copy(table.Rows, std::back_inserter(tables[name]));
    }
    return tables;
}

// The rows from all files of a table are compared together; the error is put on the later row and
// names the place of the earlier one.
void CheckIDsDiffer(const Rows& rRows) {
    std::map<int, SourceLocation> seen;
    for (const CsvTable::Row& row : rRows) {
        const int id = row.Parse<int>("ID");
        if (const auto [first, isNew] = seen.emplace(id, row.Where); !isNew)
            throw ContentError(row.Where,
                               fmt::format("ID {0} is taken by {1}:{2}", id, first->second.File, first->second.Line));
    }
}

std::set<int> TextIDsOf(const std::map<std::string, Rows>& rTables) {
    std::set<int> ids;
    // Without a language table the set is empty, and any text ID but 0 is unknown.
    if (const auto language = rTables.find(LanguageTable); language != rTables.end())
        for (const CsvTable::Row& row : language->second)
            ids.insert(row.Parse<int>("ID"));
    return ids;
}

void CheckReferences(const Rows& rRows, const std::vector<Game::RofColumn>& rColumns,
                     const std::set<std::string>& rSpriteNames, const std::set<int>& rTextIDs) {
    using Reference = Game::RofColumn::Reference;
    for (const CsvTable::Row& row : rRows) {
        for (const Game::RofColumn& column : rColumns) {
            const std::string& cell = row.Text(column.Name);
            // An empty cell means no sprite, and in the check below `0` means no text.
            if (column.Names == Reference::Sprite && !cell.empty() && !rSpriteNames.contains(cell))
                throw ContentError(row.Where, fmt::format("unknown sprite '{0}'", cell));
            if (column.Names == Reference::Text && cell != "0" && !rTextIDs.contains(row.Parse<int>(column.Name)))
                throw ContentError(row.Where, fmt::format("unknown text ID {0}", cell));
        }
    }
}

// The check owns its set, since it may run after `PackTables` has returned and its local set is
// gone.
Packing::ComponentCheck TextIDCheck(std::set<int> rTextIDs) {
    return [ids = std::move(rTextIDs)](Component& rComponent, const DataNode&) {
        const auto* text = dynamic_cast<UI::WText*>(&rComponent);
        // An ID of 0 waits for a binding to set it.
        if (text && text->MultiLangID() != 0 && !ids.contains(text->MultiLangID()))
            throw FormatError("unknown text ID {0}", text->MultiLangID());
    };
}

} // namespace

void PackTables(Packing& rPacking) {
    const std::map<std::string, Rows> tables = ReadTables(rPacking.Content);
    const std::set<int> textIDs = TextIDsOf(tables);
    rPacking.ComponentChecks.push_back(TextIDCheck(textIDs));

    Entries entries;
    // Follows the game's list instead of the map, so the entries are in that order; a table
    // without files is left out.
    for (const Game::RofManager::TableInfo& info : Game::RofManager::Tables()) {
        const auto table = tables.find(info.Path.AssetName);
        if (table == tables.end())
            continue;
        const auto& [name, rows] = *table;
        // A row is made just to learn the columns of the table.
        const Ptr<Game::IRofBase> sample = info.MakeRow();
        CheckIDsDiffer(rows);
        CheckReferences(rows, sample->Columns(), rPacking.SpriteNames, textIDs);
        entries.push_back(MakeEntry(name, BundleFormat::TextEnding, WriteTable(sample->Columns(), rows)));
    }
    if (!entries.empty())
        rPacking.Output.Write(Game::RofManager::BundlePath, entries);
}

} // namespace Orvane::Pack
