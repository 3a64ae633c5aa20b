#pragma once

#include "core/json/JsonNode.h"

namespace Orvane::Core {

/// A JSON scalar. Whatever its kind, it is held as text and written between quotes.
class JsonData : public JsonNode {
public:
    explicit JsonData(std::string rText) { SetAsString(std::move(rText)); }
    explicit JsonData(const char* rText) { SetAsString(rText); }
    explicit JsonData(float fValue) { SetAsFloat(fValue); }
    explicit JsonData(double fValue) { SetAsDouble(fValue); }
    explicit JsonData(int nValue) { SetAsInt(nValue); }
    explicit JsonData(std::uint32_t nValue) { SetAsUint(nValue); }
    explicit JsonData(std::int64_t nValue) { SetAsLong(nValue); }
    explicit JsonData(std::uint64_t nValue) { SetAsUlong(nValue); }
    explicit JsonData(bool bValue) { SetAsBool(bValue); }
    explicit JsonData(std::uint8_t nValue) { SetAsByte(nValue); }
    explicit JsonData(std::int16_t nValue) { SetAsShort(nValue); }
    explicit JsonData(std::uint16_t nValue) { SetAsUShort(nValue); }

    /// The node of the bare keyword null. Its text is "null", but unlike the quoted text it stands for no value.
    static Ptr<JsonData> Null();
    bool IsNull() const;

    using JsonNode::ToObject;

    Orvane::Value ToObject(const Type& rType) const override;
    void AppendTo(std::string& rOutput) const override;
    std::vector<std::string> Keys() const override { return {Key()}; }
    bool ContainsKey(const std::string& rName) const override { return rName == Key(); }

private:
    bool mWasKeyword = false;
};

} // namespace Orvane::Core
