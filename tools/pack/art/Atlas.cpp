/*
 * Gathers the SVG files of art/ and the composed cats into atlases, files under their folder's
 * name and cats under the atlas that the composer gives them. Companion pictures are then copied
 * into the cat atlases. The check for distinct names comes last, so that it covers those copies
 * too.
 */
#include "tools/pack/art/Atlas.h"

#include "tools/pack/cats/CatComposer.h"

#include <map>

namespace Orvane::Pack {
namespace {

constexpr std::string_view BackdropsFolder = "backgrounds";
constexpr std::string_view CatsPrefix = "cats_";

// Companions are all collected before any is added. A copy still carries its mark, so adding
// during the search would copy copies and change the vectors being walked.
void CopyToCats(std::map<std::string, std::vector<SvgPicture>>& rFolders) {
    std::vector<SvgPicture> companions;
    for (const auto& [name, pictures] : rFolders)
        std::ranges::copy_if(pictures, std::back_inserter(companions), &SvgPicture::WithCats);
    for (auto& [name, pictures] : rFolders)
        if (name.starts_with(CatsPrefix))
            for (SvgPicture companion : companions) {
                companion.Name = fmt::format("{0}_{1}", name, companion.Name);
                pictures.push_back(std::move(companion));
            }
}

// The map keeps pointers into the atlases' vectors, so these must not change during the check.
void RequireDistinctNames(const std::vector<Atlas>& rAtlases) {
    std::map<std::string, const SvgPicture*> seen;
    for (const Atlas& atlas : rAtlases)
        for (const SvgPicture& picture : atlas.Pictures)
            if (const auto [first, isNew] = seen.emplace(picture.Name, &picture); !isNew)
                throw ContentError(picture.Where, fmt::format("the sprite name '{0}' is taken by {1}", picture.Name,
                                                              first->second->Where.File));
}

} // namespace

std::vector<Atlas> Atlas::ReadAll(const Sources& rContent) {
    std::map<std::string, std::vector<SvgPicture>> folders;
    for (const std::filesystem::path& file : rContent.FilesIn("art", ".svg"))
        folders[file.parent_path().filename()].push_back(
            SvgPicture::Read(file.stem(), rContent.ReadText(file), rContent.NameOf(file)));
    for (ComposedSprite& cat : ComposeCats(rContent.Folder()))
        folders[cat.Atlas].push_back(SvgPicture::Read(cat.Name, std::move(cat.Svg),
                                                      fmt::format("{0} ({1})", rContent.NameOf("cats"), cat.Name)));
    CopyToCats(folders);

    std::vector<Atlas> atlases;
    atlases.reserve(folders.size());
    // The map runs in name order, which makes the order of the atlases independent of the order in
    // which files were found.
    for (auto& [name, pictures] : folders)
        atlases.push_back({name, name == BackdropsFolder, std::move(pictures)});
    RequireDistinctNames(atlases);
    return atlases;
}

} // namespace Orvane::Pack
