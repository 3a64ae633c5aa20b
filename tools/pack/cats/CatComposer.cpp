/*
 * Walks the tables planet01.csv to planet99.csv, then avatars.csv, and turns each row into a named
 * SVG document. One wardrobe serves all rows, so a part that many cats wear is read from disk
 * once. Each sprite goes through Add, which keeps names unique across all atlases. The first
 * faulty row throws, and then no sprites are returned.
 */
#include "tools/pack/cats/CatComposer.h"

#include "tools/pack/cats/Wardrobe.h"

#include <algorithm>

namespace Orvane::Pack {
namespace {

/// A cat's ID is 10000 + planet * 100 + level, which leaves two digits each for the planet and the level.
constexpr int CatIdBase = 10000;
constexpr int CatIdsPerPlanet = 100;
constexpr int HighestNumber = 99;

/// The rows of a table that may be absent.
std::vector<CsvTable::Row> RowsOf(const std::filesystem::path& rFile) {
    return std::filesystem::exists(rFile) ? CsvTable::Read(rFile).Rows : std::vector<CsvTable::Row>();
}

void Add(std::vector<ComposedSprite>& rSprites, ComposedSprite rSprite, const SourceLocation& rWhere) {
    if (std::ranges::count(rSprites, rSprite.Name, &ComposedSprite::Name) > 0)
        throw ContentError(rWhere, fmt::format("a second row for {0}", rSprite.Name));
    rSprites.push_back(std::move(rSprite));
}

} // namespace

std::vector<ComposedSprite> ComposeCats(const std::filesystem::path& rContentFolder) {
    const std::filesystem::path folder = rContentFolder / "cats";
    // Checked before the wardrobe is made, since its constructor reads tables from this folder.
    if (!std::filesystem::exists(folder))
        return {};

    Wardrobe wardrobe(folder);
    std::vector<ComposedSprite> sprites;
    // A planet without a table adds nothing, so the numbers may have gaps.
    for (int planet = 1; planet <= HighestNumber; ++planet)
        for (const CsvTable::Row& row : RowsOf(folder / fmt::format("planet{0:02}.csv", planet))) {
            // Planet 3 with level 12 gives 10000 + 300 + 12 = 10312. Both numbers stop at 99, so
            // no two pairs share an ID.
            const int id = CatIdBase + planet * CatIdsPerPlanet + row.Number("Level", 1, HighestNumber);
            Add(sprites,
                {fmt::format("cats_{0:02}", planet), fmt::format("cat_{0}", id), wardrobe.Dress(row, "cat.svg")},
                row.Where);
        }
    for (const CsvTable::Row& row : RowsOf(folder / "avatars.csv")) {
        const int index = row.Number("Index", 0, HighestNumber);
        Add(sprites, {"avatars", fmt::format("headIcon{0}", index), wardrobe.Dress(row, "avatar.svg")}, row.Where);
    }
    return sprites;
}

} // namespace Orvane::Pack
