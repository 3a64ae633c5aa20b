/*
 * Takes one YAML file through all the stages to a bundle entry: pieces are expanded, short forms
 * rewritten, the result built and then checked. The pieces and the palette are read once in the
 * constructor and shared by all files. Compile keeps its working data in local variables, so it
 * can be entered again while `rFindAsset` packs another file.
 */
#include "tools/pack/objects/Documents.h"

#include "engine/assets/BundleFormat.h"
#include "engine/assets/ColorText.h"
#include "engine/assets/ObjectBuilder.h"
#include "tools/pack/bindings/BindingShorthand.h"
#include "tools/pack/objects/RectShorthand.h"

namespace Orvane::Pack {
namespace {

constexpr const char* PaletteFile = "pieces/palette.yaml";

/// A `slot` has done its work once the pieces are expanded.
void DropSlots(DataNode& rObject) {
    rObject.Take("slot");
    if (DataNode* children = rObject.Find("children"))
        std::ranges::for_each(children->Items, DropSlots);
}

/// Rewrites the short forms in a top object and below it, so that only plain components are left.
void ExpandShorthands(DataNode& rObject) {
    DropSlots(rObject);
    ExpandRects(rObject);
    ExpandBindings(rObject);
}

// Only scenes and templates are given a name; data assets are built without one.
Ptr<Asset> Build(ObjectBuilder& rBuilder, const std::string& rName, std::string_view rEnding) {
    if (rEnding == BundleFormat::DataEnding)
        return rBuilder.BuildData();
    return rEnding == BundleFormat::SceneEnding ? rBuilder.BuildScene(rName) : rBuilder.BuildTemplate(rName);
}

} // namespace

Documents::Documents(const Packing& rPacking) : mPacking(rPacking), mPalette(rPacking.Content.ReadYaml(PaletteFile)) {
    // The results are dropped: the colours are read here only for the sake of checking them.
    for (const DataNode& color : mPalette.AsMap())
        ReadColor(color, {});
    for (const std::filesystem::path& file : rPacking.Content.FilesIn("pieces", ".yaml"))
        if (file != PaletteFile)
            mPieces.Add(rPacking.Content.ReadYaml(file));
}

DataNode Documents::Read(const std::filesystem::path& rFile) const {
    return mPieces.Expand(mPacking.Content.ReadYaml(rFile));
}

ZipFile::Entry Documents::Compile(const std::filesystem::path& rFile, std::string_view rEnding,
                                  const AssetFinder& rFindAsset) const {
    DataNode document;
    document.Set("palette", mPalette);
    // The body is set last because `body` refers to a node inside the document, and adding another
    // key could move it.
    DataNode& body = document.Set("body", Read(rFile));
    // A template is one top object and a scene is a list of them. Data assets hold no objects, so
    // they skip this step.
    if (rEnding == BundleFormat::TemplateEnding)
        ExpandShorthands(body);
    else if (rEnding == BundleFormat::SceneEnding && body.IsList())
        std::ranges::for_each(body.Items, ExpandShorthands);

    ObjectBuilder builder(document, rFindAsset);
    // Nothing reads `built` afterwards; it holds the built asset while the checks look at its
    // components.
    const Ptr<Asset> built = Build(builder, rFile.stem(), rEnding);
    for (const Packing::ComponentCheck& check : mPacking.ComponentChecks) {
        for (const ObjectBuilder::Authored& component : builder.Components()) {
            // The builder only reads, but the document is this function's own.
            DataNode& source = const_cast<DataNode&>(*component.Source);
            source.Blame([&] { check(*component.Target, source); });
        }
    }
    // The entry is made after the checks, so it contains whatever they changed in the source
    // nodes.
    return MakeEntry(rFile.stem(), rEnding, document);
}

} // namespace Orvane::Pack
