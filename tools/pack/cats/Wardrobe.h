#pragma once

#include "tools/pack/CsvTable.h"

#include <map>

namespace Orvane::Pack {

/// The coats, colours and parts of the cats' folder, and the making of one SVG document out of them.
///
/// Every slot of a row becomes a group named after its column. The frame and the parts place those groups with
/// `<use href="#slot"/>`, so where a head sits or a prop is held is the artist's business alone.
class Wardrobe {
public:
    explicit Wardrobe(const std::filesystem::path& rFolder);

    /// The row's cat inside the frame, an SVG file of the folder that gives the canvas.
    std::string Dress(const CsvTable::Row& rRow, const std::filesystem::path& rFrame);

private:
    struct Drawing {
        std::string RootTag;
        std::string Content;
    };

    std::string CoatStyle(const CsvTable::Row& rRow) const;
    std::string Slot(const std::string& rSlot, const std::string& rCell, const SourceLocation& rWhere);
    /// A part is written "scarf", or "scarf:red" when it paints with `currentColor`.
    std::string Part(const std::string& rSlot, const std::string& rWord, const SourceLocation& rWhere);
    const Drawing& Load(const std::filesystem::path& rFile, const SourceLocation& rWantedAt);

    std::filesystem::path mFolder;
    CsvTable mCoats;
    CsvTable mColours;
    std::map<std::filesystem::path, Drawing> mDrawings;
};

} // namespace Orvane::Pack
