/*
 * Builds a template, a scene or a single asset from a document's body in two passes. The first
 * creates the objects and adds their components unfilled, noting each component beside its source
 * node; the second fills them with a ValueReader. The noted pointers lead into the document, so it
 * must stay unchanged until the second pass ends.
 */
#include "engine/assets/ObjectBuilder.h"

#include "engine/assets/ObjectReference.h"
#include "engine/assets/PlainValues.h"
#include "engine/assets/ValueReader.h"

namespace Orvane {
namespace {

/// False when the key is none of an object's own.
bool ApplySetting(SceneObject& rObject, const DataNode& rItem) {
    if (rItem.Key == "active")
        rObject.SetActive(rItem.AsFlag());
    else if (rItem.Key == "layer")
        rObject.SetLayer(PlainValues::ReadLayer(rItem));
    else if (rItem.Key == "tag")
        rObject.SetTag(rItem.AsText());
    else if (rItem.Key == "position")
        rObject.SetLocalPosition(PlainValues::ReadVec3(rItem, 0));
    else if (rItem.Key == "rotation")
        rObject.SetLocalEulerAngles(PlainValues::ReadAngles(rItem));
    else if (rItem.Key == "scale")
        rObject.SetLocalScale(PlainValues::ReadVec3(rItem, 1));
    else
        return rItem.Key == "name" || rItem.Key == "children";
    // Reached once a setting has been applied. The branch above accepts "name" and "children"
    // without acting on them, since AddChildren and Shape read those keys themselves.
    return true;
}

} // namespace

// A document without a palette gets a null node, so the readers always have one to refer to.
ObjectBuilder::ObjectBuilder(const DataNode& rDocument, AssetFinder rFindAsset)
    : mBody(rDocument.At("body")), mPalette(rDocument.Find("palette") ? rDocument.At("palette") : DataNode()),
      mFindAsset(std::move(rFindAsset)) {}

Ptr<Template> ObjectBuilder::BuildTemplate(const std::string& rName) {
    auto built = std::make_shared<Template>(rName);
    Shape(*built->Root(), mBody);
    FillComponents();
    return built;
}

// Here the body is a list of objects to put below the root, whereas BuildTemplate takes a map that
// describes the root itself.
Ptr<Template> ObjectBuilder::BuildScene(const std::string& rName) {
    auto built = std::make_shared<Template>(rName);
    AddChildren(*built->Root(), mBody);
    FillComponents();
    return built;
}

Ptr<Asset> ObjectBuilder::BuildData() {
    // A null body counts as an empty map and fails here too, so Items[0] below exists.
    if (mBody.AsMap().size() != 1)
        mBody.Fail("expected one type with its members");
    const DataNode& source = mBody.Items[0];
    const Type& type = FindAuthoredType(source.Key, TypeOf<Asset>(), source);
    // With no owner, a reference to a scene object fails.
    return ValueReader(mPalette, mFindAsset, nullptr).Construct(source, type).As<Ptr<Asset>>();
}

void ObjectBuilder::Shape(SceneObject& rObject, const DataNode& rSource) {
    for (const DataNode& item : rSource.AsMap())
        if (!ApplySetting(rObject, item))
            AddComponents(rObject, item);
    // Children come last wherever their key stands, so they inherit the final layer and their
    // components follow the parent's in mComponents.
    if (const DataNode* children = rSource.Find("children"))
        AddChildren(rObject, *children);
}

void ObjectBuilder::AddChildren(SceneObject& rParent, const DataNode& rList) {
    for (const DataNode& source : rList.AsList()) {
        const Handle<SceneObject> child = SceneObject::Create(source.At("name").AsText(), &rParent);
        // Set before Shape, so that the child's own "layer" can override it.
        child->SetLayer(rParent.GetLayer());
        Shape(*child, source);
    }
}

void ObjectBuilder::AddComponents(SceneObject& rObject, const DataNode& rItem) {
    const Type& type = FindAuthoredType(rItem.Key, TypeOf<Component>(), rItem);
    if (!type.FindConstructor())
        rItem.Fail(fmt::format("{0} is only a base of other components", rItem.Key));
    // A list adds one component per item, so two maps under one key give two components and an
    // empty list gives none; any other node adds one.
    for (const DataNode& source : rItem.IsList() ? std::span(rItem.Items) : std::span(&rItem, 1))
        mComponents.push_back({rObject.AddComponent(type), &source});
}

/// Only now that every object exists, since a member may refer to one further down.
void ObjectBuilder::FillComponents() const {
    for (const auto& [component, source] : mComponents)
        ValueReader(mPalette, mFindAsset, component->Owner().Get()).Fill(*component, *source);
}

} // namespace Orvane
