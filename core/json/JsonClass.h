#pragma once

#include "core/collections/Dict.h"
#include "core/json/JsonNode.h"

namespace Orvane::Core {

/// A JSON object; a range-for walks its members in order.
class JsonClass : public JsonNode {
public:
    using JsonNode::Add;
    using JsonNode::AddHead;
    using JsonNode::Get;
    using JsonNode::Remove;
    using JsonNode::Set;
    using JsonNode::ToDict;
    using JsonNode::ToObject;

    /// A member's name as a key of that type: a number (0 when it is none) for int and int64, else the name itself.
    static Orvane::Value GetKey_ByString(const Type& rKeyType, const std::string& rName);

    /// Members that the type lacks are skipped; what the tree lacks, or gives as a bare null, keeps its default.
    Orvane::Value ToObject(const Type& rType) const override;
    Orvane::Value ToDict(const Type& rDictType, const Type& rKeyType, const Type& rValueType) const override;
    void AppendTo(std::string& rOutput) const override;
    int Count() const override { return mDict.Count(); }

    /// The name of the first member; it cannot be set.
    std::string Key() const override { return Count() == 0 ? "" : mDict.FirstKey(); }
    void SetKey(std::string) override {}

    Ptr<JsonNode> Get(const std::string& rName) const override { return mDict[rName]; }
    void Set(const std::string& rName, Ptr<JsonNode> rNode) override { mDict.Set(rName, std::move(rNode)); }
    /// Add and AddHead replace a present member in its place, and log and refuse an empty name.
    void Add(const std::string& rName, Ptr<JsonNode> rNode) override;
    void AddHead(const std::string& rName, Ptr<JsonNode> rNode) override;
    Ptr<JsonNode> Remove(const std::string& rName) override;
    std::vector<std::string> Keys() const override;
    bool ContainsKey(const std::string& rName) const override { return mDict.ContainsKey(rName); }
    bool TryGetValue(const std::string& rName, Ptr<JsonNode>& rNode) const override;

    auto begin() const { return mDict.begin(); }
    auto end() const { return mDict.end(); }

    /// The names that the text gave more than one member, of which the reader kept one. A writer never repeats a name,
    /// so a reader that must trust its text can refuse them.
    const std::vector<std::string>& RepeatedNames() const { return mRepeatedNames; }
    void NoteRepeated(std::string rName) { mRepeatedNames.push_back(std::move(rName)); }

private:
    Dict<std::string, Ptr<JsonNode>> mDict;
    std::vector<std::string> mRepeatedNames;
};

} // namespace Orvane::Core
