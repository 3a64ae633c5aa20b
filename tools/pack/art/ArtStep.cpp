/*
 * Packs the pictures of the atlases into bundles: an atlas becomes one bundle with its pages,
 * while each backdrop gets a bundle of its own. `PackArt` reads the atlases, makes a job for each
 * bundle and a descriptor for each atlas, and lets the bundle writer run the jobs that are due.
 * The jobs refer to the atlases without copying them, so they must run while `PackArt` still holds
 * the list. The names of the pictures are left in `SpriteNames` for later steps.
 */
#include "tools/pack/art/ArtStep.h"

#include "core/util/TextTool.h"
#include "engine/assets/BundleFormat.h"
#include "tools/pack/art/Atlas.h"
#include "tools/pack/art/Rasterizer.h"

namespace Orvane::Pack {
namespace {

constexpr const char* DescriptorBundle = "game/ui/atlas_config.ab";

/// The atlas's bundle, or for backdrops the folder of their bundles.
std::string HomeOf(const Atlas& rAtlas) {
    // An atlas named "Icons" gives "game/ui/atlas/icons.ab", or "game/ui/atlas/icons" if it holds
    // backdrops.
    return fmt::format("game/ui/atlas/{0}{1}", Core::TextTool::ToLower(rAtlas.Name), rAtlas.IsBackdrops ? "" : ".ab");
}

// The sprite refers to its texture by name, so `rTexture` must be the name under which `AddPage`
// stores the page.
DataNode DescribeSprite(const Page& rPage, const Page::Place& rPlace, const std::string& rTexture,
                        const Silhouette& rShape) {
    const Rect area = rPage.AreaOf(rPlace);
    const SvgPicture& picture = *rPlace.Picture;
    DataNode sprite;
    sprite.Set("texture", DataNode::Scalar(rTexture));
    sprite.Set("area", DataNode::Numbers({area.Min.x, area.Min.y, area.Size.x, area.Size.y}));
    sprite.Set("pivot", DataNode::Numbers({picture.Pivot.x, picture.Pivot.y}));
    sprite.Set("border", DataNode::Numbers({picture.Border.x, picture.Border.y, picture.Border.z, picture.Border.w}));
    // The member is left out when no silhouette is known.
    if (rShape.IsKnown())
        sprite.Set("silhouette", DataNode::Scalar(rShape.ToText()));
    return sprite;
}

void AddPage(Entries& rEntries, const Page& rPage, const std::string& rName) {
    DataNode texture;
    texture.Set("density", DataNode::Scalar(fmt::to_string(rPage.Density())));
    rEntries.push_back(MakeEntry(rName, BundleFormat::TextureEnding, texture));
    RasterPage raster = Rasterize(rPage);
    // Only the picture data is moved out; the shapes are still needed below, where each one
    // belongs to the place of the same index.
    rEntries.push_back(MakeEntry(rName, BundleFormat::PixelsEnding, std::move(raster.Png)));
    for (size_t index = 0; index < rPage.Places.size(); ++index) {
        const Page::Place& place = rPage.Places[index];
        rEntries.push_back(MakeEntry(place.Picture->Name, BundleFormat::SpriteEnding,
                                     DescribeSprite(rPage, place, rName, raster.Shapes[index])));
    }
}

// The inputs are the names and documents of all pictures, in order, so a change to one of them
// rewrites the whole atlas.
BundleWriter::Job AtlasJob(const Atlas& rAtlas) {
    BundleWriter::Job job{HomeOf(rAtlas)};
    for (const SvgPicture& picture : rAtlas.Pictures)
        job.Inputs += picture.Name + picture.Document;
    job.Make = [&rAtlas] {
        Entries entries;
        int number = 0;
        // The pages are arranged inside the job, so an unchanged atlas costs no layout or drawing.
        // They are numbered from 1: "Icons page 1".
        for (const Page& page : Page::Arrange(rAtlas.Pictures))
            AddPage(entries, page, fmt::format("{0} page {1}", rAtlas.Name, ++number));
        return entries;
    };
    return job;
}

/// The texture comes first, so it is what a load by name alone finds; a template may still ask for the sprite.
BundleWriter::Job BackdropJob(const Atlas& rAtlas, const SvgPicture& rPicture) {
    const auto make = [&rPicture] {
        Entries entries;
        // Texture and sprite share the picture's name here.
        AddPage(entries, Page::Of(rPicture), rPicture.Name);
        return entries;
    };
    // The picture "Cave" of the backdrops "Maps" goes to "game/ui/atlas/maps/cave.ab". Only its
    // own name and document are inputs, so changing one backdrop leaves the others alone.
    return {fmt::format("{0}/{1}.ab", HomeOf(rAtlas), Core::TextTool::ToLower(rPicture.Name)),
            rPicture.Name + rPicture.Document, make};
}

ZipFile::Entry Descriptor(const Atlas& rAtlas) {
    DataNode document;
    // `Set` returns the node it has stored, so `members` is the inner map of the document, and
    // what is set on it below ends up there.
    DataNode& members = document.Set("body", {}).Set("Orvane.UI.UIAtlas", {});
    members.Set("Mode", DataNode::Scalar(rAtlas.IsBackdrops ? "FullBG" : "Atlas"));
    // For backdrops this is a folder without an ending, not a bundle.
    members.Set("ABName", DataNode::Scalar(HomeOf(rAtlas)));
    DataNode& sprites = members.Set("Sprites", DataNode::List());
    for (const SvgPicture& picture : rAtlas.Pictures)
        sprites.Items.push_back(DataNode::Scalar(picture.Name));
    return MakeEntry(rAtlas.Name, BundleFormat::DataEnding, document);
}

} // namespace

void PackArt(Packing& rPacking) {
    const std::vector<Atlas> atlases = Atlas::ReadAll(rPacking.Content);
    std::vector<BundleWriter::Job> jobs;
    Entries descriptors;
    for (const Atlas& atlas : atlases) {
        descriptors.push_back(Descriptor(atlas));
        if (!atlas.IsBackdrops)
            jobs.push_back(AtlasJob(atlas));
        for (const SvgPicture& picture : atlas.Pictures) {
            // Done for every picture, whether or not its bundle is due, since later steps need the
            // full list on each run.
            rPacking.SpriteNames.insert(picture.Name);
            if (atlas.IsBackdrops)
                jobs.push_back(BackdropJob(atlas, picture));
        }
    }
    rPacking.Output.WriteAll(jobs);
    // All descriptors share one bundle, so a change to any of them rewrites it whole.
    rPacking.Output.Write(DescriptorBundle, descriptors);
}

} // namespace Orvane::Pack
