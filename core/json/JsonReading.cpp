// From a tree to the program's values: the ToObject family of the three kinds of node.

#include "core/json/ITypeRedirect.h"
#include "core/json/JsonArray.h"
#include "core/json/JsonClass.h"
#include "core/json/JsonData.h"
#include "core/reflect/ReflectionAssist.h"
#include "core/util/NumberText.h"
#include "core/util/TextTool.h"
#include "engine/base/Log.h"

namespace Orvane::Core {
namespace {

/// The type to build where that one is asked for.
const Type& TypeToBuild(const Type& rType) {
    // A pointer type is replaced by what it points to before the redirect is looked up, so both
    // forms build the same type.
    return ITypeRedirect::GetRedirectType(rType.Kind == TypeKind::Pointer ? *rType.Element : rType);
}

bool IsBareNull(const JsonNode& rNode) {
    const auto* scalar = dynamic_cast<const JsonData*>(&rNode);
    return scalar && scalar->IsNull();
}

Value ReadList(const JsonArray& rArray, const Type& rListType, const Type& rElementType) {
    std::vector<Value> elements;
    // A bare null is not skipped but passed on as a none value, so later elements keep their
    // positions.
    for (const Ptr<JsonNode>& node : rArray)
        elements.push_back(Deref(node).ToObject(rElementType));
    return rListType.MakeList(elements);
}

Value ReadMap(const JsonClass& rObject, const Type& rMapType, const Type& rKeyType, const Type& rValueType) {
    Type::Entries entries;
    // Entries follow the member order. With integer keys, several names that are no numbers all
    // become key 0, and MakeMap receives each of them.
    for (const auto& [name, node] : rObject)
        entries.emplace_back(JsonClass::GetKey_ByString(rKeyType, name), Deref(node).ToObject(rValueType));
    return rMapType.MakeMap(entries);
}

Value ReadRecord(const JsonClass& rObject, const Type& rType) {
    Value record = ReflectionAssist::CreateInstance(rType, ReflectionAssist::flags_all);
    // Walks the tree and not the type, so a data member that the JSON does not name is never
    // touched.
    for (const auto& [name, node] : rObject) {
        const Member* member = rType.FindData(name);
        // Without the null test, the none value that a bare null reads as would be given to Set.
        // The quoted text "null" passes the test and is read like other text.
        if (member && !member->IsStatic && !IsBareNull(Deref(node)))
            member->Set(record.AsInstance(), node->ToObject(*member->ValueType));
    }
    return record;
}

/// If the type is what that accessor gives, reads the node with it.
template <class T>
bool TryRead(const JsonNode& rNode, T (JsonNode::*rAccessor)() const, const Type& rType, Value& rResult) {
    // Types are compared by address, which relies on one Type object for each type.
    if (&rType == &TypeOf<T>())
        rResult = Value((rNode.*rAccessor)());
    // A result that is still none tells the caller to try the next accessor. A number that fails
    // to parse gives 0, which is a value, so the search ends there as well.
    return !rResult.IsNone();
}

/// None when the type is no scalar.
Value ReadScalar(const JsonNode& rNode, const Type& rType) {
    Value result;
    // The fold over || stops at the first accessor whose return type is the wanted one, and all of
    // them share result.
    const auto readWithAny = [&](auto... rAccessors) { return (TryRead(rNode, rAccessors, rType, result) || ...); };
    readWithAny(&JsonNode::AsString, &JsonNode::AsInt, &JsonNode::AsDouble, &JsonNode::AsBool, &JsonNode::AsLong,
                &JsonNode::AsFloat, &JsonNode::AsUint, &JsonNode::AsUlong, &JsonNode::AsByte, &JsonNode::AsShort,
                &JsonNode::AsUShort);
    return result;
}

} // namespace

Value JsonClass::GetKey_ByString(const Type& rKeyType, const std::string& rName) {
    // Parsed directly and not through CastInt, so a name that is no number gives 0 without a log
    // line: "12" gives 12, "abc" gives 0.
    if (&rKeyType == &TypeOf<int>())
        return Orvane::Value(NumberText::Parse<int>(rName).value_or(0));
    if (&rKeyType == &TypeOf<std::int64_t>())
        return Orvane::Value(NumberText::Parse<std::int64_t>(rName).value_or(0));
    return Orvane::Value(rName);
}

Value JsonClass::ToObject(const Type& rType) const {
    const Type& type = TypeToBuild(rType);
    switch (type.Kind) {
    case TypeKind::Map: return ReadMap(*this, type, *type.Key, *type.Element);
    case TypeKind::Class: return ReadRecord(*this, type);
    // A text throws, whereas the other kinds that an object cannot stand for give none.
    case TypeKind::Text: throw TypeError("A JSON object cannot be read as a text.");
    default: return {};
    }
}

Value JsonClass::ToDict(const Type& rDictType, const Type& rKeyType, const Type& rValueType) const {
    const Type& type = TypeToBuild(rDictType);
    // The caller's key and value types are used here, not those that the map type carries, as
    // ToObject does.
    return type.Kind == TypeKind::Map ? ReadMap(*this, type, rKeyType, rValueType) : Orvane::Value();
}

Value JsonArray::ToObject(const Type& rType) const {
    const Type& type = TypeToBuild(rType);
    return type.Kind == TypeKind::List ? ReadList(*this, type, *type.Element) : Orvane::Value();
}

Value JsonArray::ToList(const Type& rListType, const Type& rElementType) const {
    const Type& type = TypeToBuild(rListType);
    return type.Kind == TypeKind::List ? ReadList(*this, type, rElementType) : Orvane::Value();
}

Value JsonData::ToObject(const Type& rType) const {
    // Must come first: further down, null would be read as the text "null", which CastEnum would
    // look up as an enumerator's name.
    if (IsNull())
        return {};
    const Type& type = TypeToBuild(rType);
    const std::string text = Value();
    // Enums are handled apart because no accessor in ReadScalar returns one.
    if (type.Kind == TypeKind::Enum)
        return CastEnum(type, text);
    if (Orvane::Value scalar = ReadScalar(*this, type); !scalar.IsNone())
        return scalar;
    // Reached when no accessor gives the type, such as a list or a record. The caller then gets a
    // text value, not none and not a value of rType.
    Log::Error("{0}不是基础类型，不能解析成为JsonData !", text);
    return Orvane::Value(TextTool::Trim(text, "\""));
}

} // namespace Orvane::Core
