/*
 * Turns the packed entries of an archive into assets. A table pairs an entry's ending with the
 * type it yields and the function that makes it; OfEnding looks up the kind, and its Make function
 * reads the entries through PackedEntry. References to other assets are resolved through the
 * finder handed in, which may in turn make those assets first. Content that cannot be used ends in
 * a ContentError, which Fail words with the archive's path and the asset's name.
 */
#include "engine/assets/AssetKind.h"

#include "engine/assets/BundleFormat.h"
#include "engine/assets/DataCodec.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/Value.h"
#include "engine/render/Sprite.h"

#include <cstring>

namespace Orvane {
namespace {

using namespace BundleFormat;

Ptr<Asset> Require(const PackedEntry& rEntry, const AssetFinder& rFind, const AssetQuery& rQuery) {
    Ptr<Asset> asset = rFind(rQuery);
    if (!asset)
        rEntry.Fail(fmt::format("there is no asset '{0}'", rQuery.Name));
    return asset;
}

Ptr<Asset> MakeTexture(const PackedEntry& rEntry, const AssetFinder&) {
    const float density = rEntry.Tree(TextureEnding).At("density").AsFloat();
    Bytes png = rEntry.Content(PixelsEnding);
    try {
        return std::make_shared<Texture>(std::move(png), density);
    } catch (const FormatError& rError) {
        rEntry.Fail(rError.what());
    }
}

Ptr<Asset> MakeSprite(const PackedEntry& rEntry, const AssetFinder& rFind) {
    const DataNode tree = rEntry.Tree(SpriteEnding);
    // The cast to Texture further down is unchecked, so it relies on the query asking for that
    // type here.
    const Ptr<Asset> texture = Require(rEntry, rFind, {tree.At("texture").AsText(), &TypeOf<Texture>()});
    const std::vector<float> area = tree.At("area").AsFloats(4, 4);
    const std::vector<float> pivot = tree.At("pivot").AsFloats(2, 2);
    const std::vector<float> border = tree.At("border").AsFloats(4, 4);
    Silhouette shape;
    if (const DataNode* silhouette = tree.Find("silhouette")) {
        // ContentError is itself a FormatError, so a silhouette that is not a text is caught here
        // too and gains the sprite's name.
        try {
            shape = Silhouette::FromText(silhouette->AsText());
        } catch (const FormatError& rError) {
            rEntry.Fail(rError.what());
        }
    }
    return std::make_shared<Sprite>(std::static_pointer_cast<Texture>(texture),
                                    Rect{{area[0], area[1]}, {area[2], area[3]}}, Vec2(pivot[0], pivot[1]),
                                    Vec4(border[0], border[1], border[2], border[3]), std::move(shape));
}

Ptr<Asset> MakeClip(const PackedEntry& rEntry, const AssetFinder&) {
    const Bytes bytes = rEntry.Content(ClipEnding);
    // The division rounds down: 7 bytes give 3 samples, and just the 6 bytes they fill are copied.
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.data(), std::span(samples).size_bytes());
    return std::make_shared<AudioClip>(std::move(samples));
}

Ptr<Asset> MakeText(const PackedEntry& rEntry, const AssetFinder&) {
    return std::make_shared<TextAsset>(rEntry.Content(TextEnding));
}

Ptr<Asset> FollowAlias(const PackedEntry& rEntry, const AssetFinder& rFind) {
    // The query names no type, so the first asset of that name is taken; whoever asked for the
    // alias checks the type of the result.
    return Require(rEntry, rFind, {std::string(AsText(rEntry.Content(AliasEnding)))});
}

Ptr<Asset> MakeTemplate(const PackedEntry& rEntry, const AssetFinder& rFind) {
    const DataNode document = rEntry.Tree(TemplateEnding);
    return ObjectBuilder(document, rFind).BuildTemplate(rEntry.Name);
}

Ptr<Asset> MakeData(const PackedEntry& rEntry, const AssetFinder& rFind) {
    const DataNode document = rEntry.Tree(DataEnding);
    return ObjectBuilder(document, rFind).BuildData();
}

} // namespace

// The name "ui/ok" and the ending ".png" read the entry "ui/ok.png". With an empty name the ending
// is the whole entry name, which is how the manifest is read.
Bytes PackedEntry::Content(std::string_view rEnding) const {
    return Archive.Read(Name + std::string(rEnding));
}

DataNode PackedEntry::Tree(std::string_view rEnding) const {
    return DataCodec::Decode(Content(rEnding), Archive.Path());
}

void PackedEntry::Fail(std::string_view rReason) const {
    throw ContentError({Archive.Path()}, fmt::format("{0}: {1}", Name, rReason));
}

const AssetKind* AssetKind::OfEnding(std::string_view rEnding) {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // pointers. PixelsEnding has no row because MakeTexture reads that entry as part of its
    // texture.
    static const AssetKind kinds[] = {
        {TextureEnding, &TypeOf<Texture>(), &MakeTexture},
        {SpriteEnding, &TypeOf<Sprite>(), &MakeSprite},
        {ClipEnding, &TypeOf<AudioClip>(), &MakeClip},
        {TextEnding, &TypeOf<TextAsset>(), &MakeText},
        {TemplateEnding, &TypeOf<Template>(), &MakeTemplate},
        {DataEnding, nullptr, &MakeData},
        {AliasEnding, nullptr, &FollowAlias},
    };
    // Endings are compared whole, dot included, so an empty ending finds nothing.
    const auto* found = std::ranges::find(kinds, rEnding, &AssetKind::Ending);
    return found == std::end(kinds) ? nullptr : found;
}

} // namespace Orvane
