/*
 * Marks the bare keyword null with a flag beside its text, and writes every scalar quoted.
 */
#include "core/json/JsonData.h"

#include "core/json/JsonEscape.h"

namespace Orvane::Core {
namespace {

constexpr const char* NullText = "null";

} // namespace

Ptr<JsonData> JsonData::Null() {
    auto node = std::make_shared<JsonData>(NullText);
    node->mWasKeyword = true;
    return node;
}

bool JsonData::IsNull() const {
    // SetValue leaves the flag alone, so the text must match too.
    return mWasKeyword && Value() == NullText;
}

void JsonData::AppendTo(std::string& rOutput) const {
    JsonEscape::AppendQuoted(rOutput, Value());
}

} // namespace Orvane::Core
