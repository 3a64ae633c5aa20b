/*
 * Resolves authored names to registered types, and reference texts to scene objects or components.
 * A text starting with "@" counts components; any other is split at "#" into a path, which finds
 * the object, and an optional type, which picks a component on it. Failures are reported at the
 * node that holds the text.
 */
#include "engine/assets/ObjectReference.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/Value.h"

namespace Orvane {
namespace {

void CollectMatches(SceneObject& rObject, const std::string& rTail, std::vector<SceneObject*>& rMatches) {
    // The leading slash makes the match start at a whole name: "/Hand" fits "Arm/Hand" but not
    // "Arm/LeftHand". Comparing the name first avoids building the path of most objects that
    // cannot match.
    if (rTail.ends_with(rObject.Name()) && ("/" + rObject.Path()).ends_with(rTail))
        rMatches.push_back(&rObject);
    for (const Ptr<SceneObject>& child : rObject.ChildList())
        CollectMatches(*child, rTail, rMatches);
}

SceneObject& FindObject(const std::string& rPath, SceneObject& rFrom, const DataNode& rReference) {
    if (rPath == "." || rPath.empty())
        return rFrom;
    // Without a parent, ".." goes on to the search below like any other name.
    if (rPath == ".." && rFrom.Parent())
        return *rFrom.Parent();
    // The nearest scope with a match wins, even if wider ones hold more; two matches within one
    // scope are an error rather than a choice by order.
    for (SceneObject* scope = &rFrom; scope; scope = scope->Parent().Get()) {
        std::vector<SceneObject*> matches;
        CollectMatches(*scope, "/" + rPath, matches);
        if (matches.size() > 1)
            rReference.Fail(fmt::format("'{0}' could be {1} or {2}", rPath, matches[0]->Path(), matches[1]->Path()));
        if (!matches.empty())
            return *matches[0];
    }
    rReference.Fail(fmt::format("there is no object '{0}'", rPath));
}

Ptr<Object> NumberedComponent(const DataNode& rReference, const SceneObject& rFrom, const Type& rWanted) {
    // Wrapping the digits in a scalar reports a bad number at the reference's line. For "@2" the
    // count goes 2, 1, 0 and the third fitting component is returned; components of other types
    // leave it alone.
    long long remaining = DataNode::Scalar(rReference.Text.substr(1), rReference.Where).AsInteger();
    for (const Handle<Component>& component : rFrom.GetComponentsInChildren<Component>(Include::Inactive))
        if (component->GetType().IsA(rWanted) && remaining-- == 0)
            return component->shared_from_this();
    rReference.Fail(fmt::format("{0} has no {1} {2}", rFrom.Path(), rWanted.Name(), rReference.Text));
}

} // namespace

const Type& FindAuthoredType(std::string_view rName, const Type& rBase, const DataNode& rPlace) {
    const Type* found = nullptr;
    for (const Type* type : TypeRegistry::All()) {
        // Testing the base here keeps an unrelated type of the same name from making the name
        // ambiguous.
        if (!type->FullName.ends_with(rName) || (type->Name() != rName && type->FullName != rName) || !type->IsA(rBase))
            continue;
        if (found)
            rPlace.Fail(fmt::format("'{0}' could be {1} or {2}", rName, found->FullName, type->FullName));
        found = type;
    }
    if (!found)
        rPlace.Fail(fmt::format("unknown {0} type '{1}'", rBase.Name(), rName));
    return *found;
}

Ptr<Object> ResolveReference(const DataNode& rReference, SceneObject& rFrom, const Type& rWanted) {
    const std::string& text = rReference.AsText();
    if (text.starts_with('@'))
        return NumberedComponent(rReference, rFrom, rWanted);
    // Without a "#" the whole text is the path; with nothing before it, the path is empty and
    // means rFrom itself.
    const std::size_t mark = text.find('#');
    SceneObject& object = FindObject(text.substr(0, mark), rFrom, rReference);
    if (mark == std::string::npos && object.GetType().IsA(rWanted))
        return object.shared_from_this();

    // The named type must itself be a rWanted, so the result fits the member that asked for it.
    const Type& picked =
        mark == std::string::npos ? rWanted : FindAuthoredType(text.substr(mark + 1), rWanted, rReference);
    // Unlike objects, several fitting components are no error: the first in the list is taken.
    for (const Ptr<Component>& component : object.ComponentList())
        if (component->GetType().IsA(picked))
            return component;
    rReference.Fail(fmt::format("{0} has no {1}", object.Path(), picked.Name()));
}

} // namespace Orvane
