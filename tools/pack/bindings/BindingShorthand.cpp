/*
 * Rewrites short keys such as "controller", "bind", "on" and "list" in a tree of objects into full
 * binding components. Expand goes from parent to child and hands down a Scope by value, so what
 * one object sets reaches its descendants but not its siblings. Each step takes its short key out
 * of the node and adds components that carry the key's source location, so that later errors point
 * at what was written. Names that cannot be resolved fail at once.
 */
#include "tools/pack/bindings/BindingShorthand.h"

#include "engine/assets/ObjectReference.h"
#include "ui/binding/BindingPath.h"
#include "ui/binding/DataBindingTypeResolve.h"
#include "ui/view/GameDataBindingTypeResolve.h"
#include "ui/view/ViewController.h"

namespace Orvane::Pack {
namespace {

/// Below a collection, the object of this name is the cell template.
constexpr const char* CellName = "Item";

struct Alias {
    std::string_view Short;
    std::string_view Component;
    std::string_view Member;
};

// One table serves properties and events alike. ViewMember looks the member up by the kind it was
// asked for, so "click" is meant for "on" and the others for "bind".
constexpr Alias Aliases[] = {
    {"text", "WText", "Text"},
    {"active", "GameObjectActive", "IsActive"},
    {"inactive", "GameObjectActive", "IsDeActive"},
    {"sprite", "ImageReplace", "SpriteName"},
    {"texture", "RawImageReplace", "SpriteName"},
    {"gray", "GrayGraphics", "IsGray"},
    {"click", "Button", "OnClick"},
};

struct Collection {
    const char* Short;
    const char* Source;
};

constexpr Collection Collections[] = {
    {"list", "ViewModelDataSourceList"}, {"tabs", "ViewModelDataSourceTab"}, {"array", "ViewModelDataSourceArray"}};

struct Model {
    std::string Key;
    const Type* ModelType;
};

/// What the names in an object's short forms refer to.
struct Scope {
    // Null until an object on the way down names a controller. Handlers cannot be expanded without
    // one.
    const Type* Controller = nullptr;
    std::vector<Model> Models;
    /// The item type of the nearest collection above.
    const Type* Item = nullptr;
    // Set at the cell template and inherited by everything below it, unless a controller further
    // down starts a new scope.
    bool IsInCell = false;
};

struct Target {
    const Type* Owner;
    const Member* Found;

    // For an owner A.B with a member C this is "A.B/C". PropertyPath adds the value type after a
    // colon, as in "A.B/C : D".
    std::string EventPath() const { return fmt::format("{0}/{1}", Owner->FullName, Found->Name); }
    std::string PropertyPath() const { return fmt::format("{0} : {1}", EventPath(), Found->ValueType->Name()); }
};

/// Adds a component, written where rOrigin was, beside any others of its type.
void AddComponent(DataNode& rObject, const std::string& rType, const DataNode& rOrigin,
                  const std::vector<std::pair<std::string, std::string>>& rMembers) {
    DataNode component = DataNode::Map(rOrigin.Where);
    for (const auto& [name, text] : rMembers)
        component.Set(name, DataNode::Scalar(text, rOrigin.Where));
    // The components already there are copied out before the entry is replaced. A single one
    // written as a map becomes the first item of a list, so the result is a list even when it
    // holds just one component.
    std::vector<DataNode> components;
    if (const DataNode* present = rObject.Find(rType))
        components = present->IsList() ? present->Items : std::vector{*present};
    components.push_back(std::move(component));
    rObject.Set(rType, DataNode::List(std::move(components), rOrigin.Where));
}

/// The member that a key of `bind` or `on` names: "Component.Member", or an alias, whose component is added if missing.
Target ViewMember(DataNode& rObject, const DataNode& rEntry, MemberKind nKind) {
    // The last dot separates the member, so "A.B.C" is member C of component A.B. Without a dot
    // both parts are the whole key, which suits an alias, as its table entry then replaces both.
    const size_t dot = rEntry.Key.rfind('.');
    std::string component = rEntry.Key.substr(0, dot);
    std::string member = rEntry.Key.substr(dot + 1);
    if (const Alias* alias = std::ranges::find(Aliases, rEntry.Key, &Alias::Short); alias != std::end(Aliases)) {
        // "text" binds to a Label if the object has one, and otherwise to a WText.
        component = alias->Component == "WText" && rObject.Find("Label") ? "Label" : alias->Component;
        member = alias->Member;
        // Only an alias adds its component. A key that spells the component out leaves the object
        // as it is.
        if (!rObject.Find(component))
            rObject.Set(component, DataNode::Map(rEntry.Where));
    }
    const Type& type = FindAuthoredType(component, TypeOf<Component>(), rEntry);
    const Member* found = type.FindMember(nKind, member);
    if (!found)
        rEntry.Fail(
            fmt::format("{0} has no {1} '{2}'", component, nKind == MemberKind::Event ? "event" : "property", member));
    return {&type, found};
}

/// The key and the property that "Property" or "Key.Property" names.
std::pair<std::string, Target> ModelProperty(const DataNode& rName, const Scope& rScope) {
    const std::string& text = rName.AsText();
    const size_t dot = text.find('.');
    // In a cell the item is the sole model in reach, under the reserved list key, so the
    // controller's view models cannot be named there. Outside a cell this entry goes unused, and
    // its type may be null.
    const std::vector<Model> cell{{std::string(UI::BindingPath::ListTemplateKey), rScope.Item}};
    std::vector<std::pair<std::string, Target>> matches;
    for (const Model& model : rScope.IsInCell ? cell : rScope.Models)
        if (dot == std::string::npos || text.substr(0, dot) == model.Key)
            if (const Member* found = model.ModelType->FindMember(MemberKind::Property, text.substr(dot + 1)))
                matches.push_back({model.Key, {model.ModelType, found}});
    if (matches.empty())
        rName.Fail(fmt::format("{0} has a property '{1}'", rScope.IsInCell ? "no item here" : "no view model", text));
    // A bare name that two models share is refused instead of taking the first: Title in both A
    // and B must be written as A.Title or B.Title.
    if (matches.size() > 1)
        rName.Fail(fmt::format("'{0}' could be {1}.{0} or {2}.{0}", text, matches[0].first, matches[1].first));
    return matches.front();
}

std::string ModelPath(const DataNode& rName, const Scope& rScope) {
    const auto [key, property] = ModelProperty(rName, rScope);
    return fmt::format("{0}@{1}", key, property.PropertyPath());
}

std::string CellFlag(const Scope& rScope) {
    return rScope.IsInCell ? "true" : "false";
}

void ExpandController(DataNode& rObject, Scope& rScope) {
    const std::optional<DataNode> name = rObject.Take("controller");
    if (!name)
        return;
    // The whole scope is replaced, so view models, item type and cell state from further up do not
    // reach below a new controller.
    rScope = {.Controller = &FindAuthoredType(name->AsText(), TypeOf<Game::ViewController>(), *name)};
    AddComponent(rObject, "ViewModelContainer", *name, {{"ViewModelClass", rScope.Controller->FullName}});
    for (const Member* field : rScope.Controller->Members(MemberKind::Field)) {
        // Only fields that yield a key count as view models. Each becomes both a model for later
        // names to refer to and a data source component on this object.
        if (const std::optional<std::string> key = Game::GameDataBindingTypeResolve::ViewModelKeyOf(*field)) {
            const Type* model = field->ValueType->Element;
            rScope.Models.push_back({*key, model});
            AddComponent(rObject, "ViewModelDataSource", *name, {{"Key", *key}, {"ViewModelPath", model->FullName}});
        }
    }
}

// Serves one-way and two-way bindings, which differ in the key they take, the component they add
// and the event path.
void ExpandMembers(DataNode& rObject, const Scope& rScope, bool bIsTwoWay) {
    const DataNode entries = rObject.Take(bIsTwoWay ? "bind-both" : "bind").value_or(DataNode());
    for (const DataNode& entry : entries.AsMap()) {
        const Target view = ViewMember(rObject, entry, MemberKind::Property);
        std::vector<std::pair<std::string, std::string>> members{{"IsListTemplate", CellFlag(rScope)},
                                                                 {"ViewPath", view.PropertyPath()},
                                                                 {"ViewModelPath", ModelPath(entry, rScope)}};
        // A two-way binding listens to the first event that the view component declares. If it
        // declares none, the event path is left out.
        if (const auto events = view.Owner->Members(MemberKind::Event); bIsTwoWay && !events.empty())
            members.emplace_back("EventPath", Target{view.Owner, events.front()}.EventPath());
        AddComponent(rObject, bIsTwoWay ? "MemberBindingTwoWay" : "MemberBindingOneWay", entry, members);
    }
}

void ExpandEvents(DataNode& rObject, const Scope& rScope) {
    const DataNode entries = rObject.Take("on").value_or(DataNode());
    for (const DataNode& entry : entries.AsMap()) {
        // The controller may also be on this very object, since Expand handles that key before the
        // handlers.
        if (!rScope.Controller)
            entry.Fail("there is no controller above this handler");
        const std::string event = ViewMember(rObject, entry, MemberKind::Event).EventPath();
        AddComponent(rObject, "EventBinding", entry,
                     {{"IsListTemplate", CellFlag(rScope)},
                      {"ViewEvent", event},
                      {"ViewModelMethod", fmt::format("{0}/{1}", rScope.Controller->FullName, entry.AsText())}});
    }
}

void ExpandCollection(DataNode& rObject, Scope& rScope, const Collection& rKind) {
    const std::optional<DataNode> name = rObject.Take(rKind.Short);
    if (!name)
        return;
    // The path must be made before the item type changes: inside a cell it is resolved against the
    // item of the outer collection.
    const std::string path = ModelPath(*name, rScope);
    // From here on the scope describes the items of this collection. Objects below see that
    // through their copy of it.
    rScope.Item = UI::DataBindingTypeResolve::ItemTypeOf(*ModelProperty(*name, rScope).second.Found->ValueType);
    if (!rScope.Item)
        name->Fail(fmt::format("'{0}' is no list", name->Text));
    std::vector<std::pair<std::string, std::string>> members{{"ViewModelPath", path},
                                                             {"TemplatePath", rScope.Item->FullName}};
    // An array is also told the name of its cell template, which must match the name that Expand
    // looks for.
    if (name->Key == "array")
        members.emplace_back("ItemTemplateGo", CellName);
    AddComponent(rObject, rKind.Source, *name, members);
}

void ExpandTextId(DataNode& rObject) {
    if (const std::optional<DataNode> id = rObject.Take("text-id")) {
        // Extends a WText that is already there, so its other members stay, and adds an empty one
        // if there is none.
        DataNode& label =
            rObject.Find("WText") ? *rObject.Find("WText") : rObject.Set("WText", DataNode::Map(id->Where));
        label.Set("IsUseMultiLang", DataNode::Scalar("true", id->Where));
        label.Set("MultiLangID", *id);
    }
}

void Expand(DataNode& rObject, Scope rScope) {
    // The name alone does not make a cell: an object called "Item" with no collection above it is
    // treated like any other.
    if (const DataNode* name = rObject.Find("name"); name && name->Text == CellName && rScope.Item)
        rScope.IsInCell = true;
    // The controller comes first because every name below is resolved through it. Collections come
    // after the object's own bindings, so those still see the outer item type, and before the
    // children, which need the new one.
    ExpandController(rObject, rScope);
    ExpandTextId(rObject);
    ExpandMembers(rObject, rScope, false);
    ExpandMembers(rObject, rScope, true);
    ExpandEvents(rObject, rScope);
    for (const Collection& kind : Collections)
        ExpandCollection(rObject, rScope, kind);
    if (DataNode* children = rObject.Find("children"))
        for (DataNode& child : children->Items)
            Expand(child, rScope);
}

} // namespace

void ExpandBindings(DataNode& rObject) {
    // Starts with an empty scope, so models and handlers become available only from the first
    // controller in this tree downwards.
    Expand(rObject, {});
}

} // namespace Orvane::Pack
