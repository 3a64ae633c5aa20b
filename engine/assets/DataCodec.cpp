/*
 * Packs a data tree into bytes and reads it back. The encoder walks the tree once, gathering
 * distinct texts in one buffer and nodes that refer to them by index in another, then writes
 * version, text count, texts and nodes. The decoder reads in that same order, so the two must
 * change together. It checks what it reads and reports damage as a ContentError that names the
 * origin.
 */
#include "engine/assets/DataCodec.h"

#include "engine/platform/BinaryReader.h"
#include "engine/platform/BinaryWriter.h"

#include <unordered_map>

namespace Orvane::DataCodec {
namespace {

// The decoder accepts this number alone, so a change of layout, or of the numbers behind
// DataNode::Form, calls for a new one.
constexpr std::size_t FormatVersion = 1;

class Encoder {
public:
    Bytes Encode(const DataNode& rRoot) {
        WriteNode(rRoot);
        BinaryWriter whole;
        whole.WriteLength(FormatVersion);
        whole.WriteLength(mIndices.size());
        whole.WriteBytes(mTexts.Written());
        whole.WriteBytes(mNodes.Written());
        return whole.Written();
    }

private:
    void WriteText(std::string_view rText) {
        // The size before insertion is the new text's index: the first text gets 0, the next
        // distinct one 1, and a repeat gets the index it already has. This order must match the
        // order in mTexts.
        const auto [entry, isNew] = mIndices.try_emplace(rText, mIndices.size());
        if (isNew)
            mTexts.WriteText(rText);
        mNodes.WriteLength(entry->second);
    }

    // Every node has its form, file, line and key; a scalar adds a text, a list or map its count
    // and items, and a null node nothing.
    void WriteNode(const DataNode& rNode) {
        mNodes.WriteLength(static_cast<std::size_t>(rNode.Kind));
        WriteText(rNode.Where.File);
        mNodes.WriteLength(static_cast<std::size_t>(rNode.Where.Line));
        WriteText(rNode.Key);
        if (rNode.IsScalar()) {
            WriteText(rNode.Text);
        } else if (!rNode.IsNull()) {
            mNodes.WriteLength(rNode.Items.size());
            for (const DataNode& item : rNode.Items)
                WriteNode(item);
        }
    }

    // The keys are views into the tree being encoded, which must stay unchanged until Encode is
    // done.
    std::unordered_map<std::string_view, std::size_t> mIndices;
    BinaryWriter mTexts;
    BinaryWriter mNodes;
};

class Decoder {
public:
    Decoder(ByteView rBytes, std::string rOrigin) : mReader(rBytes), mOrigin(std::move(rOrigin)) {}

    DataNode Decode() {
        Require(mReader.ReadLength() == FormatVersion);
        for (std::size_t left = mReader.ReadLength(); left > 0; --left)
            mTexts.push_back(mReader.ReadText());
        DataNode root = ReadNode();
        // Bytes left over after the root count as damage too.
        Require(mReader.Rest().empty());
        return root;
    }

private:
    static void Require(bool bSound) {
        if (!bSound)
            throw FormatError("The data makes no sense.");
    }

    std::string_view ReadText() {
        const std::size_t index = mReader.ReadLength();
        Require(index < mTexts.size());
        return mTexts[index];
    }

    DataNode ReadNode() {
        // Lives as long as this call and so spans the reading of all child nodes.
        const BinaryReader::Nesting nesting(mReader);
        const std::size_t kind = mReader.ReadLength();
        // Checked before the cast, and takes Map for the highest of the forms.
        Require(kind <= static_cast<std::size_t>(DataNode::Form::Map));
        DataNode node;
        node.Kind = static_cast<DataNode::Form>(kind);
        node.Where.File = ReadText();
        // A node packed without a file name is reported under the origin, so its errors still name
        // a file.
        if (node.Where.File.empty())
            node.Where.File = mOrigin;
        node.Where.Line = static_cast<int>(mReader.ReadLength());
        node.Key = ReadText();
        if (node.IsScalar())
            node.Text = ReadText();
        else if (!node.IsNull())
            for (std::size_t left = mReader.ReadLength(); left > 0; --left)
                node.Items.push_back(ReadNode());
        return node;
    }

    BinaryReader mReader;
    std::string mOrigin;
    std::vector<std::string_view> mTexts;
};

} // namespace

Bytes Encode(const DataNode& rRoot) {
    return Encoder().Encode(rRoot);
}

DataNode Decode(ByteView rBytes, const std::string& rOrigin) {
    try {
        return Decoder(rBytes, rOrigin).Decode();
    } catch (const FormatError&) {
        throw ContentError({rOrigin}, "the packed data is damaged");
    }
}

} // namespace Orvane::DataCodec
