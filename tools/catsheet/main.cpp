/*
 * Composes the cats of a content folder and draws them as one labelled PNG sheet for looking over.
 * The command line fills a few variables, from which Sheet builds a Page: a ground, then cats and
 * labels, each an SvgPicture with a position. The page only points at its pictures, which lie in a
 * deque owned by main, so that deque has to last until Rasterize has run.
 */
#include "engine/app/CommandLine.h"
#include "engine/platform/Files.h"
#include "game/world/CatID.h"
#include "tools/pack/CsvTable.h"
#include "tools/pack/art/Page.h"
#include "tools/pack/art/Rasterizer.h"
#include "tools/pack/cats/CatComposer.h"
#include "tools/pack/cats/CatCoverage.h"

#include <deque>

namespace Orvane::Pack {
namespace {

// Serves both as the number of columns and as the divisor that turns the count of cats into rows,
// so the sheet relies on every planet having exactly this many cats.
constexpr int Levels = Game::CatID::kTopIndex;
/// A cat's name has the text ID 100000 + its ID.
constexpr int NameIdBase = 100000;
// Holds the two lines of a label, whose baselines are at 12 and 26.
constexpr int LabelHeight = 30;
// The width of the margin at the left, where the planets' labels stand.
constexpr int RowHead = 36;

/// Escapes what a name could hold that SVG text cannot.
std::string Escaped(std::string_view rText) {
    // Builds a new string in one pass, so the ampersand of an escape already written is not
    // escaped again. Quotes stay as they are, because the result is used as element text and not
    // inside an attribute.
    std::string escaped;
    for (const char c : rText)
        escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    return escaped;
}

// Both lines are centred on half the width. An empty rBottom just leaves the second line blank.
SvgPicture Label(glm::ivec2 rSize, const std::string& rTop, const std::string& rBottom) {
    SvgPicture label = SvgPicture::Read(
        rTop,
        fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" data-scale="1" width="{0}" height="{1}" font-family="DejaVu Sans" )"
            R"(font-size="11" fill="#4a2e26" text-anchor="middle"><text x="{2}" y="12" font-weight="bold">)"
            R"({3}</text><text x="{2}" y="26">{4}</text></svg>)",
            rSize.x, rSize.y, rSize.x / 2, Escaped(rTop), Escaped(rBottom)),
        rTop);
    label.Pixels = rSize;
    return label;
}

// The IDs are compared as text, so cat 7 is looked for as "100007". A cat without a row gets an
// empty name and is still drawn.
std::string NameOf(const CsvTable& rNames, int nCatId) {
    const std::string textId = std::to_string(NameIdBase + nCatId);
    const auto row = std::ranges::find(rNames.Rows, textId, [](const CsvTable::Row& rRow) { return rRow.Text("ID"); });
    return row == rNames.Rows.end() ? "" : row->Text("English");
}

SvgPicture Ground(glm::ivec2 rSize) {
    return SvgPicture::Read(
        "ground",
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" data-scale="1" width="{0}" height="{1}" fill="#fbf0dc">)"
                    R"(<rect width="{0}" height="{1}"/></svg>)",
                    rSize.x, rSize.y),
        "ground");
}

/// Every cat of the content folder on one page: a row for each planet, a column for each level, each with its
/// level, the share of its canvas that it covers (and "cut" where it reaches the edge) and its name.
/// The places point into rPictures, which a deque keeps where they are.
Page Sheet(const std::filesystem::path& rContent, int nSide, int nFirst, std::deque<SvgPicture>& rPictures) {
    const CsvTable names = CsvTable::Read(rContent / "tables/RofLanguage/cats.csv");
    std::vector<ComposedSprite> cats = ComposeCats(rContent);
    // Has to come before the count below, and before the names are parsed, as sprites of other
    // atlases would add rows and need not end in a cat's ID.
    std::erase_if(cats, [](const ComposedSprite& rSprite) { return !rSprite.Atlas.starts_with("cats_"); });
    const int planets = static_cast<int>(cats.size()) / Levels;
    const glm::ivec2 cell(nSide, nSide + LabelHeight);
    // Leaves out the columns below nFirst. With a side of 128 a cell is 128 by 158, and a sheet
    // that starts at the last level is 36 + 128 = 164 wide.
    const glm::ivec2 size(RowHead + (Levels + 1 - nFirst) * cell.x, planets * cell.y);

    rPictures.push_back(Ground(size));
    // The ground covers the whole page, so it is listed first, beneath everything that follows.
    std::vector<Page::Place> places{{&rPictures.back(), {0, 0}}};
    for (const ComposedSprite& cat : cats) {
        // The ID starts after the four characters of the name's prefix; std::stoi throws if no
        // number is there.
        const int id = std::stoi(cat.Name.substr(4));
        const int row = Game::CatID::GetPlanetID(id) - 1;
        const int level = Game::CatID::GetCatIndex(id);
        const int column = level - nFirst;
        // Levels below the first one wanted have a negative column: level 2 with nFirst 3 gives
        // -1.
        if (column < 0)
            continue;
        const glm::ivec2 corner(RowHead + column * cell.x, row * cell.y);
        // True once per planet, for its first drawn cat, so each row gets one label. It is centred
        // on the cell: at a side of 128 it begins 158 / 2 - 15 = 64 below the row's top.
        if (level == nFirst) {
            rPictures.push_back(Label({RowHead, LabelHeight}, fmt::format("P{0}", row + 1), ""));
            places.push_back({&rPictures.back(), {0, corner.y + cell.y / 2 - LabelHeight / 2}});
        }
        rPictures.push_back(SvgPicture::Read(cat.Name, cat.Svg, cat.Name));
        rPictures.back().Pixels = {nSide, nSide};
        places.push_back({&rPictures.back(), corner});
        // Measured on the composed cat, so the figure does not depend on the size it is drawn at
        // here.
        const CatCoverage measured = CoverageOf(cat);
        rPictures.push_back(
            Label({cell.x, LabelHeight},
                  fmt::format("{0} · {1:.1f} %{2}", level, 100 * measured.Coverage, measured.Clipped ? " · cut" : ""),
                  NameOf(names, id)));
        places.push_back({&rPictures.back(), corner + glm::ivec2(0, nSide)});
    }
    return {size, std::move(places)};
}

} // namespace
} // namespace Orvane::Pack

int main(int argc, char** argv) {
    std::string content;
    std::string output;
    int side = 128;
    int first = 1;
    CLI::App app(
        "Draws every cat of the content onto one PNG file, labelled with its level, its coverage and its name.");
    app.add_option("CONTENT", content, "The folder of authored content")->required();
    app.add_option("OUTPUT", output, "The PNG file to write")->required();
    app.add_option("--side", side, "The pixels of each cat's square")->check(CLI::Range(32, 400));
    app.add_option("--from", first, "The lowest level to draw")->check(CLI::Range(1, 25));
    // The options are bound to the variables above by reference, and the lambda reads them only
    // when it is run, after parsing.
    return Orvane::RunCommandLine(app, argc, argv, [&] {
        std::deque<Orvane::Pack::SvgPicture> pictures;
        const Orvane::Pack::Page sheet = Orvane::Pack::Sheet(content, side, first, pictures);
        Orvane::Files::WriteBytes(output, Orvane::Pack::Rasterize(sheet).Png);
    });
}
