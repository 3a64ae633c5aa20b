/*
 * Writes the elements as JSON text and edits the vector that holds them. Add, AddHead and removal
 * by node first look the node up through IndexOf.
 */
#include "core/json/JsonArray.h"

#include "core/collections/ArrayExpand.h"
#include "engine/base/Log.h"

#include <utility>

namespace Orvane::Core {

void JsonArray::AppendTo(std::string& rOutput) const {
    rOutput += '[';
    // The separator is empty once and a comma from then on: two elements give [a,b], none gives
    // [].
    for (const char* separator = ""; const Ptr<JsonNode>& element : mList) {
        rOutput += std::exchange(separator, ",");
        Deref(element).AppendTo(rOutput);
    }
    rOutput += ']';
}

Ptr<JsonNode> JsonArray::Get(int nIndex) const {
    if (ArrayExpand::IsValid(mList, nIndex))
        return mList[nIndex];
    Log::Error("Index out of size limit, Index = {0}, Count = {1}", nIndex, Count());
    return nullptr;
}

void JsonArray::Set(int nIndex, Ptr<JsonNode> rNode) {
    // With 2 elements, index 7 appends at 2 and leaves no gap; a negative index does nothing.
    // Unlike Add, this accepts a node that is already an element.
    if (nIndex >= Count())
        mList.push_back(std::move(rNode));
    else if (nIndex >= 0)
        mList[nIndex] = std::move(rNode);
}

void JsonArray::Add(Ptr<JsonNode> rNode) {
    if (IndexOf(rNode) < 0)
        mList.push_back(std::move(rNode));
}

void JsonArray::AddHead(Ptr<JsonNode> rNode) {
    if (IndexOf(rNode) < 0)
        mList.insert(mList.begin(), std::move(rNode));
}

Ptr<JsonNode> JsonArray::Remove(int nIndex) {
    if (!ArrayExpand::IsValid(mList, nIndex))
        return nullptr;
    Ptr<JsonNode> removed = std::move(mList[nIndex]);
    mList.erase(mList.begin() + nIndex);
    return removed;
}

Ptr<JsonNode> JsonArray::Remove(Ptr<JsonNode> rNode) {
    // An absent node has index -1, which removes nothing; the caller gets the node back either
    // way.
    Remove(IndexOf(rNode));
    return rNode;
}

int JsonArray::IndexOf(const Ptr<JsonNode>& rNode) const {
    // Compares pointers, so another node with equal content does not match.
    return ArrayExpand::FindIndex(mList, [&](const Ptr<JsonNode>& rElement) { return rElement == rNode; });
}

} // namespace Orvane::Core
