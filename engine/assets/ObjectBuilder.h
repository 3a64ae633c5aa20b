#pragma once

#include "engine/assets/AssetFinder.h"
#include "engine/assets/DataNode.h"
#include "engine/scene/Template.h"

namespace Orvane {

/// Builds what one packed document describes, through reflection. The game loads with it and the packer checks with
/// it, so what packs also loads.
class ObjectBuilder {
public:
    /// A component with the map it was written as.
    struct Authored {
        Handle<Component> Target;
        const DataNode* Source;
    };

    /// The document must outlive the builder.
    ObjectBuilder(const DataNode& rDocument, AssetFinder rFindAsset);

    /// The root takes the template's name.
    Ptr<Template> BuildTemplate(const std::string& rName);
    Ptr<Template> BuildScene(const std::string& rName);
    Ptr<Asset> BuildData();

    /// Every component built so far, parents' first.
    const std::vector<Authored>& Components() const { return mComponents; }

private:
    void Shape(SceneObject& rObject, const DataNode& rSource);
    void AddChildren(SceneObject& rParent, const DataNode& rList);
    void AddComponents(SceneObject& rObject, const DataNode& rItem);
    void FillComponents() const;

    const DataNode& mBody;
    DataNode mPalette;
    AssetFinder mFindAsset;
    std::vector<Authored> mComponents;
};

} // namespace Orvane
