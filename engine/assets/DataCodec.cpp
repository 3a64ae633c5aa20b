#include "engine/assets/DataCodec.h"

#include <unordered_map>

namespace Orvane::DataCodec {
namespace {

constexpr std::size_t FormatVersion = 1;
constexpr int DeepestNesting = 200;
constexpr unsigned GroupBits = 7;
constexpr unsigned MostBits = 28;
constexpr std::uint8_t MoreFollows = 0x80;

void WriteCount(Bytes& rOut, std::size_t nCount) {
    for (; nCount >= MoreFollows; nCount >>= GroupBits)
        rOut.push_back(static_cast<std::uint8_t>(nCount | MoreFollows));
    rOut.push_back(static_cast<std::uint8_t>(nCount));
}

class Encoder {
public:
    Bytes Encode(const DataNode& rRoot) {
        WriteNode(rRoot);
        Bytes whole;
        WriteCount(whole, FormatVersion);
        WriteCount(whole, mIndices.size());
        whole.insert(whole.end(), mTexts.begin(), mTexts.end());
        whole.insert(whole.end(), mNodes.begin(), mNodes.end());
        return whole;
    }

private:
    void WriteText(std::string_view rText) {
        const auto [entry, isNew] = mIndices.try_emplace(rText, mIndices.size());
        if (isNew) {
            WriteCount(mTexts, rText.size());
            mTexts.insert(mTexts.end(), rText.begin(), rText.end());
        }
        WriteCount(mNodes, entry->second);
    }

    void WriteNode(const DataNode& rNode) {
        WriteCount(mNodes, static_cast<std::size_t>(rNode.Kind));
        WriteText(rNode.Where.File);
        WriteCount(mNodes, static_cast<std::size_t>(rNode.Where.Line));
        WriteText(rNode.Key);
        if (rNode.IsScalar()) {
            WriteText(rNode.Text);
        } else if (!rNode.IsNull()) {
            WriteCount(mNodes, rNode.Items.size());
            for (const DataNode& item : rNode.Items)
                WriteNode(item);
        }
    }

    std::unordered_map<std::string_view, std::size_t> mIndices;
    Bytes mTexts;
    Bytes mNodes;
};

class Decoder {
public:
    Decoder(ByteView rBytes, std::string rOrigin) : mRest(rBytes), mOrigin(std::move(rOrigin)) {}

    DataNode Decode() {
        Require(ReadCount() == FormatVersion);
        for (std::size_t left = ReadCount(); left > 0; --left)
            mTexts.push_back(AsText(ReadBytes(ReadCount())));
        DataNode root = ReadNode(0);
        Require(mRest.empty());
        return root;
    }

private:
    void Require(bool bSound) const {
        if (!bSound)
            throw ContentError({mOrigin}, "the packed data is damaged");
    }

    ByteView ReadBytes(std::size_t nCount) {
        Require(nCount <= mRest.size());
        const ByteView bytes = mRest.first(nCount);
        mRest = mRest.subspan(nCount);
        return bytes;
    }

    std::size_t ReadCount() {
        std::size_t count = 0;
        for (unsigned shift = 0;; shift += GroupBits) {
            Require(shift < MostBits);
            const std::uint8_t group = ReadBytes(1)[0];
            count |= static_cast<std::size_t>(group & ~MoreFollows) << shift;
            if (group < MoreFollows)
                return count;
        }
    }

    std::string_view ReadText() {
        const std::size_t index = ReadCount();
        Require(index < mTexts.size());
        return mTexts[index];
    }

    DataNode ReadNode(int nDepth) {
        const std::size_t kind = ReadCount();
        Require(nDepth < DeepestNesting && kind <= static_cast<std::size_t>(DataNode::Form::Map));
        DataNode node;
        node.Kind = static_cast<DataNode::Form>(kind);
        node.Where.File = ReadText();
        if (node.Where.File.empty())
            node.Where.File = mOrigin;
        node.Where.Line = static_cast<int>(ReadCount());
        node.Key = ReadText();
        if (node.IsScalar())
            node.Text = ReadText();
        else if (!node.IsNull())
            for (std::size_t left = ReadCount(); left > 0; --left)
                node.Items.push_back(ReadNode(nDepth + 1));
        return node;
    }

    ByteView mRest;
    std::string mOrigin;
    std::vector<std::string_view> mTexts;
};

} // namespace

Bytes Encode(const DataNode& rRoot) {
    return Encoder().Encode(rRoot);
}

DataNode Decode(ByteView rBytes, const std::string& rOrigin) {
    return Decoder(rBytes, rOrigin).Decode();
}

} // namespace Orvane::DataCodec
