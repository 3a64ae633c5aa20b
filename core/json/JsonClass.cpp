/*
 * Keeps an object's members in one Dict in order, and writes, edits and lists them. Add and
 * AddHead both hand an empty name to the same check, which logs it and stores nothing.
 */
#include "core/json/JsonClass.h"

#include "core/json/JsonEscape.h"
#include "engine/base/Log.h"

namespace Orvane::Core {

void JsonClass::AppendTo(std::string& rOutput) const {
    rOutput += '{';
    // The separator is empty for the first member and a comma afterwards, so two members give
    // {"a":"1","b":"2"} and none give {}.
    for (const char* separator = ""; const auto& [name, node] : mDict) {
        rOutput += std::exchange(separator, ",");
        JsonEscape::AppendQuoted(rOutput, name);
        rOutput += ':';
        Deref(node).AppendTo(rOutput);
    }
    rOutput += '}';
}

void JsonClass::Add(const std::string& rName, Ptr<JsonNode> rNode) {
    if (rName.empty())
        return Log::Error("JsonClass dict cannot Add empty string key.");
    Set(rName, std::move(rNode));
}

void JsonClass::AddHead(const std::string& rName, Ptr<JsonNode> rNode) {
    // A present name also goes to Add, whose Set replaces the value without moving the member to
    // the head.
    if (rName.empty() || ContainsKey(rName))
        return Add(rName, std::move(rNode));
    mDict.AddHead(rName, std::move(rNode));
}

Ptr<JsonNode> JsonClass::Remove(const std::string& rName) {
    // Fetched before the removal, since the name leads nowhere afterwards.
    Ptr<JsonNode> removed = Get(rName);
    mDict.Remove(rName);
    return removed;
}

std::vector<std::string> JsonClass::Keys() const {
    std::vector<std::string> names;
    for (const auto& member : mDict)
        names.push_back(member.Key);
    return names;
}

bool JsonClass::TryGetValue(const std::string& rName, Ptr<JsonNode>& rNode) const {
    return mDict.TryGetValue(rName, rNode);
}

} // namespace Orvane::Core
