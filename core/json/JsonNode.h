#pragma once

#include "core/collections/Dict.h"
#include "core/reflect/Held.h"
#include "engine/reflect/Value.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Core {

/// A node of a JSON tree. It offers the operations of all three kinds (JsonClass, JsonArray, JsonData); one that does
/// not apply to a node's kind does nothing and gives nothing.
class JsonNode {
public:
    JsonNode() = default;
    JsonNode(const JsonNode&) = delete;
    JsonNode& operator=(const JsonNode&) = delete;
    virtual ~JsonNode() = default;

    /// Compact JSON in which every scalar is quoted. Throws when the tree holds a missing node.
    std::string ToString() const;
    virtual void AppendTo(std::string& rOutput) const;

    /// A scalar's text; empty on other nodes.
    std::string Value() const { return mValue.value_or(""); }
    void SetValue(std::string rText) { mValue = std::move(rText); }
    virtual std::string Key() const { return mKey; }
    virtual void SetKey(std::string rKey) { mKey = std::move(rKey); }
    virtual int Count() const { return mCount; }
    void SetCount(int nCount) { mCount = nCount; }
    const Ptr<JsonNode>& Node() const { return mNode; }
    void SetNode(Ptr<JsonNode> rNode) { mNode = std::move(rNode); }

    // The elements of an array.
    virtual Ptr<JsonNode> Get(int /*nIndex*/) const { return nullptr; }
    virtual void Set(int /*nIndex*/, Ptr<JsonNode> /*rNode*/) {}
    virtual void Add(Ptr<JsonNode> /*rNode*/) {}
    virtual void AddHead(Ptr<JsonNode> /*rNode*/) {}
    virtual Ptr<JsonNode> Remove(int /*nIndex*/) { return nullptr; }
    virtual Ptr<JsonNode> Remove(Ptr<JsonNode> rNode) { return rNode; }

    // The members of an object.
    virtual Ptr<JsonNode> Get(const std::string& /*rName*/) const { return nullptr; }
    virtual void Set(const std::string& /*rName*/, Ptr<JsonNode> /*rNode*/) {}
    virtual void Add(const std::string& /*rName*/, Ptr<JsonNode> /*rNode*/) {}
    virtual void AddHead(const std::string& /*rName*/, Ptr<JsonNode> /*rNode*/) {}
    virtual Ptr<JsonNode> Remove(const std::string& /*rName*/) { return nullptr; }
    virtual std::vector<std::string> Keys() const { return {}; }
    virtual bool ContainsKey(const std::string& /*rName*/) const { return false; }
    virtual bool TryGetValue(const std::string& rName, Ptr<JsonNode>& rNode) const;

    /// A new value of that type, filled from this tree; none when the node's kind cannot stand for the type.
    virtual Orvane::Value ToObject(const Type& /*rType*/) const { return {}; }
    virtual Orvane::Value ToList(const Type& /*rListType*/, const Type& /*rElementType*/) const { return {}; }
    virtual Orvane::Value ToDict(const Type& /*rDictType*/, const Type& /*rKeyType*/,
                                 const Type& /*rValueType*/) const {
        return {};
    }

    /// An Object comes as a Ptr, anything else by value.
    template <class T>
    Held<T> ToObject() const {
        return ToObject(TypeOf<T>()).template As<Held<T>>();
    }

    template <class T>
    std::vector<Held<T>> ToList() const {
        return ToObject<std::vector<Held<T>>>();
    }

    template <class T>
    std::vector<Held<T>> ToArray() const {
        return ToList<T>();
    }

    template <class TKey, class TValue>
    Dict<TKey, Held<TValue>> ToDict() const {
        return ToObject<Dict<TKey, Held<TValue>>>();
    }

    template <class TKey, class TValue>
    std::map<TKey, Held<TValue>> ToDictionary() const {
        return ToObject<std::map<TKey, Held<TValue>>>();
    }

    // The text as a number; one that does not convert is logged and reads as 0.
    std::uint8_t AsByte() const { return CastByte(Value()); }
    std::int16_t AsShort() const { return CastShort(Value()); }
    std::uint16_t AsUShort() const { return CastUShort(Value()); }
    int AsInt() const { return CastInt(Value()); }
    std::uint32_t AsUint() const { return CastUInt(Value()); }
    std::int64_t AsLong() const { return CastLong(Value()); }
    std::uint64_t AsUlong() const { return CastULong(Value()); }
    float AsFloat() const { return CastFloat(Value()); }
    double AsDouble() const { return CastDouble(Value()); }
    /// Throws on a node that has no text.
    bool AsBool() const { return CastBool(Deref(mValue)); }
    std::string AsString() const { return Value(); }

    void SetAsByte(std::uint8_t nValue);
    void SetAsShort(std::int16_t nValue);
    void SetAsUShort(std::uint16_t nValue);
    void SetAsInt(int nValue);
    void SetAsUint(std::uint32_t nValue);
    void SetAsLong(std::int64_t nValue);
    void SetAsUlong(std::uint64_t nValue);
    void SetAsFloat(float fValue);
    void SetAsDouble(double fValue);
    void SetAsBool(bool bValue);
    void SetAsString(std::string rText) { SetValue(std::move(rText)); }

    static std::uint8_t CastByte(std::string_view rText);
    static std::int16_t CastShort(std::string_view rText);
    static std::uint16_t CastUShort(std::string_view rText);
    static int CastInt(std::string_view rText);
    static std::uint32_t CastUInt(std::string_view rText);
    static std::int64_t CastLong(std::string_view rText);
    static std::uint64_t CastULong(std::string_view rText);
    static float CastFloat(std::string_view rText);
    static double CastDouble(std::string_view rText);
    /// True for "1" and for "true" in any case.
    static bool CastBool(std::string_view rText);
    /// From a number, or from an enumerator's name in any case; another name throws ArgumentError.
    static Orvane::Value CastEnum(const Type& rEnumType, std::string_view rText);

private:
    std::optional<std::string> mValue;
    std::string mKey;
    int mCount = 0;
    Ptr<JsonNode> mNode;
};

} // namespace Orvane::Core
