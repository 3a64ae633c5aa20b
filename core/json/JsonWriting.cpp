// From the program's values to a tree: JsonParser::ToJsonNode.

#include "core/collections/ObservableListBase.h"
#include "core/json/JsonArray.h"
#include "core/json/JsonAttributes.h"
#include "core/json/JsonClass.h"
#include "core/json/JsonData.h"
#include "core/json/JsonParser.h"
#include "core/reflect/ScalarKinds.h"
#include "engine/base/Log.h"

namespace Orvane::Core {
namespace {

// Declared ahead because the container builders below and NodeOf call each other.
Ptr<JsonNode> NodeOf(Value rValue, std::size_t nDepth);

// An unsupported type is logged and gives a null pointer instead of an exception, so the rest of
// the tree is still built.
Ptr<JsonNode> ScalarNode(const Value& rValue) {
    const Type& type = rValue.GetType();
    Ptr<JsonNode> node;
    // The argument serves only to deduce T; the content itself is taken from rValue.
    const auto make = [&]<class T>(const T&) { node = std::make_shared<JsonData>(rValue.As<T>()); };
    if (!VisitKind<std::string, bool>(type, make) && !VisitNumberKind(type, make))
        Log::Error("Type = {0}, 不支持序列化的变量类型!", type.FullName);
    return node;
}

Ptr<JsonNode> ListNode(std::vector<Value> rElements, std::size_t nDepth) {
    std::vector<Ptr<JsonNode>> elements;
    elements.reserve(rElements.size());
    // A null node is pushed like any other, so the elements after it keep their index.
    for (Value& element : rElements)
        elements.push_back(NodeOf(std::move(element), nDepth));
    return std::make_shared<JsonArray>(std::move(elements));
}

Ptr<JsonNode> MapNode(const Value& rMap, std::size_t nDepth) {
    auto object = std::make_shared<JsonClass>();
    // Keys pass through NodeOf like elements do, so an enum key is named after its integer.
    for (auto& [key, element] : rMap.GetType().EntriesOf(rMap))
        object->Add(Deref(NodeOf(key, nDepth)).Value(), NodeOf(std::move(element), nDepth));
    return object;
}

/// Properties before fields, and the public ones of both before the others.
std::vector<const Member*> WrittenMembers(const Type& rType) {
    std::vector<const Member*> members = rType.Members(MemberKind::Property);
    std::ranges::copy(rType.Members(MemberKind::Field), std::back_inserter(members));
    // JsonIgnoreAttribute counts on public members alone and JsonEnableAttribute on the others
    // alone. A static member is dropped whatever it carries.
    std::erase_if(members, [](const Member* rMember) {
        return rMember->IsStatic || (rMember->IsPublic() ? rMember->Markers.Has<JsonIgnoreAttribute>()
                                                         : !rMember->Markers.Has<JsonEnableAttribute>());
    });
    // Stable, so the result runs: public properties, public fields, other properties, other
    // fields.
    std::ranges::stable_partition(members, &Member::IsPublic);
    return members;
}

Ptr<JsonNode> RecordNode(Value& rRecord, std::size_t nDepth) {
    const Type& type = rRecord.GetType();
    // Writing "{}" for a value whose insides reflection cannot see would lose data without a word.
    if (type.Module.empty() || (!rRecord.AsObject() && type.OwnMembers.empty() && !type.Base))
        return nullptr;
    auto object = std::make_shared<JsonClass>();
    for (const Member* member : WrittenMembers(type))
        object->Add(member->Name, NodeOf(member->Get(rRecord.AsInstance()), nDepth));
    return object;
}

/// `nDepth` counts the containers around the value.
Ptr<JsonNode> NodeOf(Value rValue, std::size_t nDepth) {
    // A value inside MaxDepth containers is still written, and one inside MaxDepth + 1 throws.
    // This is also what ends the recursion for a record that reaches itself through its members.
    if (nDepth > JsonParser::MaxDepth)
        throw InvalidOperationError("The value is nested too deeply for JSON; it may refer to itself.");
    // Asked before the kind, so that an observable list is written as its elements whatever kind
    // its type reports.
    if (rValue.Is<Ptr<ObservableListBase>>())
        return ListNode(rValue.As<Ptr<ObservableListBase>>()->Objects(), nDepth + 1);
    const Type& type = rValue.GetType();
    switch (type.Kind) {
    case TypeKind::List: return ListNode(type.ElementsOf(rValue), nDepth + 1);
    case TypeKind::Map: return MapNode(rValue, nDepth + 1);
    case TypeKind::Class: return RecordNode(rValue, nDepth + 1);
    case TypeKind::Enum: return std::make_shared<JsonData>(type.ToInteger(rValue));
    default: return ScalarNode(rValue);
    }
}

} // namespace

// The root has no container around it, hence depth 0. The result is null when ScalarNode or
// RecordNode turns the root down.
Ptr<JsonNode> JsonParser::ToJsonNode(const Value& rValue) {
    return NodeOf(rValue, 0);
}

} // namespace Orvane::Core
