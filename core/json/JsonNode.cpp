/*
 * Holds the conversions between a scalar's text and C++ values, plus the fallbacks for nodes that
 * do not override them. The SetAs methods format a value into the node's text; the Cast functions
 * turn such text back and keep no state. A number that fails to parse is logged and becomes 0,
 * while an unknown enumerator name throws.
 */
#include "core/json/JsonNode.h"

#include "core/util/NumberText.h"
#include "core/util/TextTool.h"
#include "engine/base/Log.h"

namespace Orvane::Core {
namespace {

template <class T>
T Cast(std::string_view rText, std::string_view rKindName = "int") {
    const std::optional<T> number = NumberText::Parse<T>(rText);
    if (!number)
        Log::Error("Value: {0} is not {1} type.", rText, rKindName);
    // "abc" gives 0 just as "0" does; only the log tells them apart.
    return number.value_or(0);
}

} // namespace

std::string JsonNode::ToString() const {
    std::string output;
    // AppendTo is virtual and hands one buffer down the tree, so nested nodes append to it in
    // place of building strings of their own.
    AppendTo(output);
    return output;
}

void JsonNode::AppendTo(std::string& rOutput) const {
    rOutput += "Orvane.Core.TarskJson.JsonNode";
}

bool JsonNode::TryGetValue(const std::string&, Ptr<JsonNode>& rNode) const {
    // Cleared so that the caller is not left with a node from an earlier lookup.
    rNode = nullptr;
    return false;
}

void JsonNode::SetAsByte(std::uint8_t nValue) {
    SetValue(NumberText::Format(nValue));
}

void JsonNode::SetAsShort(std::int16_t nValue) {
    SetValue(NumberText::Format(nValue));
}

void JsonNode::SetAsUShort(std::uint16_t nValue) {
    SetValue(NumberText::Format(nValue));
}

void JsonNode::SetAsInt(int nValue) {
    SetValue(NumberText::Format(nValue));
}

void JsonNode::SetAsUint(std::uint32_t nValue) {
    SetValue(NumberText::Format(nValue));
}

void JsonNode::SetAsLong(std::int64_t nValue) {
    SetValue(NumberText::Format(nValue));
}

void JsonNode::SetAsUlong(std::uint64_t nValue) {
    SetValue(NumberText::Format(nValue));
}

void JsonNode::SetAsFloat(float fValue) {
    SetValue(NumberText::Format(fValue));
}

void JsonNode::SetAsDouble(double fValue) {
    SetValue(NumberText::Format(fValue));
}

void JsonNode::SetAsBool(bool bValue) {
    // The capitals do no harm on the way back, as CastBool ignores case.
    SetValue(bValue ? "True" : "False");
}

std::uint8_t JsonNode::CastByte(std::string_view rText) {
    return Cast<std::uint8_t>(rText, "byte");
}

std::int16_t JsonNode::CastShort(std::string_view rText) {
    return Cast<std::int16_t>(rText, "short");
}

std::uint16_t JsonNode::CastUShort(std::string_view rText) {
    return Cast<std::uint16_t>(rText, "ushort");
}

int JsonNode::CastInt(std::string_view rText) {
    return Cast<int>(rText);
}

std::uint32_t JsonNode::CastUInt(std::string_view rText) {
    return Cast<std::uint32_t>(rText);
}

std::int64_t JsonNode::CastLong(std::string_view rText) {
    return Cast<std::int64_t>(rText);
}

std::uint64_t JsonNode::CastULong(std::string_view rText) {
    return Cast<std::uint64_t>(rText);
}

float JsonNode::CastFloat(std::string_view rText) {
    return Cast<float>(rText);
}

double JsonNode::CastDouble(std::string_view rText) {
    return Cast<double>(rText);
}

bool JsonNode::CastBool(std::string_view rText) {
    // Everything else is false without a log line, so "yes" and "2" are false too.
    return rText == "1" || TextTool::EqualsIgnoreCase(rText, "TRUE");
}

Value JsonNode::CastEnum(const Type& rEnumType, std::string_view rText) {
    // Numbers come first and are not compared with the enumerators here: "7" goes to FromInteger
    // even if no enumerator has that number.
    if (const std::optional<int> number = NumberText::Parse<int>(rText))
        return rEnumType.FromInteger(*number);
    // Where names differ only in case, the first in the type's order wins.
    for (const Enumerator& enumerator : rEnumType.Enumerators)
        if (TextTool::EqualsIgnoreCase(enumerator.Name, rText))
            return rEnumType.FromInteger(enumerator.Number);
    throw ArgumentError("{0} is no member of {1}.", rText, rEnumType.FullName);
}

} // namespace Orvane::Core
