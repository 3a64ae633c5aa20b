#pragma once

#include "core/json/JsonNode.h"

namespace Orvane::Core {

/// A JSON array; a range-for walks its elements.
class JsonArray : public JsonNode {
public:
    JsonArray() = default;
    explicit JsonArray(std::vector<Ptr<JsonNode>> rElements) : mList(std::move(rElements)) {}

    using JsonNode::Add;
    using JsonNode::AddHead;
    using JsonNode::Get;
    using JsonNode::Remove;
    using JsonNode::Set;
    using JsonNode::ToList;
    using JsonNode::ToObject;

    Orvane::Value ToObject(const Type& rType) const override;
    Orvane::Value ToList(const Type& rListType, const Type& rElementType) const override;
    void AppendTo(std::string& rOutput) const override;
    int Count() const override { return static_cast<int>(mList.size()); }

    /// An index out of range is logged and gives no node.
    Ptr<JsonNode> Get(int nIndex) const override;
    /// An index past the end appends.
    void Set(int nIndex, Ptr<JsonNode> rNode) override;
    /// Add and AddHead ignore a node that is already an element.
    void Add(Ptr<JsonNode> rNode) override;
    void AddHead(Ptr<JsonNode> rNode) override;
    Ptr<JsonNode> Remove(int nIndex) override;
    Ptr<JsonNode> Remove(Ptr<JsonNode> rNode) override;

    auto begin() const { return mList.begin(); }
    auto end() const { return mList.end(); }

private:
    int IndexOf(const Ptr<JsonNode>& rNode) const;

    std::vector<Ptr<JsonNode>> mList;
};

} // namespace Orvane::Core
