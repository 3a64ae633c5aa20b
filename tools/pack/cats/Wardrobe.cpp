/*
 * Builds one SVG document per table row by joining text, without parsing the drawings as XML.
 * Dress turns each slot column into a group through Slot and Part, then puts those groups, the
 * coat's style and the frame's content behind the frame's root tag. Load reads each drawing once
 * and keeps it for later rows.
 */
#include "tools/pack/cats/Wardrobe.h"

#include "core/util/TextTool.h"
#include "engine/platform/Files.h"
#include "tools/pack/Words.h"

#include <algorithm>
#include <array>

namespace Orvane::Pack {
namespace {

/// Sizes are percentages.
constexpr int SmallestSize = 50;
constexpr int FullSize = 100;
constexpr int LargestSize = 150;

/// Every other column of a row is a slot.
constexpr std::array<std::string_view, 4> SettingColumns{"Level", "Index", "Size", "Coat"};
constexpr std::array<std::string_view, 4> CoatColumns{"Fur", "Mark", "Belly", "Eye"};

} // namespace

Wardrobe::Wardrobe(const std::filesystem::path& rFolder)
    : mFolder(rFolder), mCoats(CsvTable::Read(rFolder / "coats.csv")),
      mColours(CsvTable::Read(rFolder / "colours.csv")) {}

std::string Wardrobe::Dress(const CsvTable::Row& rRow, const std::filesystem::path& rFrame) {
    std::string slots;
    for (const auto& [column, cell] : rRow.Cells)
        if (std::ranges::count(SettingColumns, column) == 0)
            slots += Slot(Core::TextTool::ToLower(column), cell, rRow.Where);
    // A size of 80 gives a scale of 0.8. The cast matters: in whole numbers, every size below 100
    // would become 0.
    const double scale = static_cast<double>(rRow.Number("Size", SmallestSize, LargestSize)) / FullSize;
    const Drawing& frame = Load(rFrame, rRow.Where);
    return fmt::format(R"svg({0}<style>{1}</style><defs>{2}</defs><g transform="scale({3})">{4}</g></svg>)svg",
                       frame.RootTag, CoatStyle(rRow), slots, scale, frame.Content);
}

std::string Wardrobe::CoatStyle(const CsvTable::Row& rRow) const {
    const CsvTable::Row* coat = mCoats.Find(rRow.Text("Coat"));
    if (!coat)
        throw ContentError(rRow.Where, fmt::format("unknown coat '{0}'", rRow.Text("Coat")));
    std::string style;
    // The column Fur with the text #fa0 yields .fur{fill:#fa0}.fur-line{stroke:#fa0}. Drawings
    // name these classes instead of colours, so one drawing suits every coat.
    for (const std::string_view column : CoatColumns)
        style +=
            fmt::format(".{0}{{fill:{1}}}.{0}-line{{stroke:{1}}}", Core::TextTool::ToLower(column), coat->Text(column));
    return style;
}

std::string Wardrobe::Slot(const std::string& rSlot, const std::string& rCell, const SourceLocation& rWhere) {
    std::string parts;
    for (const std::string& word : Split(rCell, " "))
        parts += Part(rSlot, word, rWhere);
    return fmt::format(R"(<g id="{0}">{1}</g>)", rSlot, parts);
}

std::string Wardrobe::Part(const std::string& rSlot, const std::string& rWord, const SourceLocation& rWhere) {
    const std::size_t colon = rWord.find(':');
    const std::string name = rWord.substr(0, colon);
    // Only the content is used, so attributes on the part's own svg tag have no effect.
    const std::string& content = Load(fmt::format("parts/{0}/{1}.svg", rSlot, name), rWhere).Content;
    const bool needsColour = content.find("currentColor") != std::string::npos;
    // Drawing and cell must agree both ways: a part that paints with `currentColor` needs a colour
    // after the colon, and any other part must not have one.
    if (needsColour != (colon != std::string::npos))
        throw ContentError(rWhere,
                           fmt::format("the part '{0}' {1} colour", name, needsColour ? "needs a" : "takes no"));
    if (!needsColour)
        return content;

    const std::string colourName = rWord.substr(colon + 1);
    const CsvTable::Row* colour = mColours.Find(colourName);
    if (!colour)
        throw ContentError(rWhere, fmt::format("unknown colour '{0}'", colourName));
    // The drawing's `currentColor` resolves to the colour set on this group.
    return fmt::format(R"(<g color="{0}">{1}</g>)", colour->Text("Colour"), content);
}

const Wardrobe::Drawing& Wardrobe::Load(const std::filesystem::path& rFile, const SourceLocation& rWantedAt) {
    if (const auto known = mDrawings.find(rFile); known != mDrawings.end())
        return known->second;
    const std::filesystem::path path = mFolder / rFile;
    if (!std::filesystem::exists(path))
        throw ContentError(rWantedAt, fmt::format("there is no {0}", rFile.string()));

    const std::string text = Files::ReadText(path);
    // Starting at the root tag skips the end of an XML declaration before it. Without a root tag
    // both searches give npos, which the comparison below rejects.
    const std::size_t rootEnd = text.find('>', text.find("<svg"));
    const std::size_t contentEnd = text.rfind("</svg>");
    if (contentEnd == std::string::npos || rootEnd >= contentEnd)
        throw ContentError({path.string(), 1}, "expected <svg> ... </svg>");
    const std::size_t contentStart = rootEnd + 1;
    // RootTag begins at the file's first character, so a declaration before the tag is kept.
    // Adding to a std::map leaves its elements in place, so references returned earlier stay
    // valid.
    return mDrawings[rFile] = {text.substr(0, contentStart), text.substr(contentStart, contentEnd - contentStart)};
}

} // namespace Orvane::Pack
