#pragma once

#include "core/json/JsonNode.h"
#include "core/json/JsonSymbolItem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Core {

/// The entry to the TarskJson library. Reads JSON text into a tree, in one pass. Scalars may be bare or quoted,
/// comments are allowed, and a character that starts no token is skipped.
class JsonParser {
public:
    /// The deepest nesting of objects and arrays that is read or written.
    static constexpr std::size_t MaxDepth = 128;

    /// Gives no node for an empty text. Throws FormatError for one that is cut short, unbalanced or nested too deeply.
    static Ptr<JsonNode> Parse(std::string_view rText);
    /// As Parse, but a text that Parse would have to mend fails too, without a line in the log: one with a character
    /// that starts no token, or a value where none belongs. For a reader that does something better with such a text.
    static Ptr<JsonNode> ParseStrict(std::string_view rText);

    /// The tree of a scalar, a list, a map or a registered record. Throws NullError when it is, or holds, an empty
    /// pointer.
    static Ptr<JsonNode> ToJsonNode(const Value& rValue);

    template <class T>
    static Ptr<JsonNode> ToJsonNode(const T& rValue) {
        if constexpr (ObjectType<T>) // Lent for the call without being owned, so it may as well live on the stack.
            return ToJsonNode(Value(Ptr<Object>(Ptr<Object>(), const_cast<T*>(&rValue))));
        else
            return ToJsonNode(Value(rValue));
    }

    static Value ToObject(const Ptr<JsonNode>& rNode, const Type& rType) { return Deref(rNode).ToObject(rType); }
    static Value ToList(const Ptr<JsonNode>& rNode, const Type& rListType, const Type& rElementType) {
        return Deref(rNode).ToList(rListType, rElementType);
    }
    static Value ToDict(const Ptr<JsonNode>& rNode, const Type& rDictType, const Type& rKeyType,
                        const Type& rValueType) {
        return Deref(rNode).ToDict(rDictType, rKeyType, rValueType);
    }

    explicit JsonParser(std::string_view rText, bool bIsStrict = false);
    Ptr<JsonNode> Parser();
    /// False when Parser skipped a character.
    bool IsValid() const { return mIsValid; }
    /// The text without its blanks and comments.
    std::string PretreatmentProc() const;

private:
    std::size_t SkipBlanksAndComments(std::size_t nBegin) const;
    std::size_t SkipUnreadable(std::size_t nBegin) const;
    std::optional<JsonSymbolItem> buildSymbolItem(std::size_t nBegin, std::size_t& nEnd) const;
    Ptr<JsonNode> ReadScalar(std::size_t nBegin, std::size_t& nEnd) const;

    void Shift(JsonSymbolItem rSymbol);
    std::vector<Ptr<JsonNode>> PopElements(JsonSymbolType nOpening);
    void Generate_ElementSymbol(Ptr<JsonNode> rValue);
    JsonSymbolItem Pop();

    /// A grammar error throws, in place of a line in the log.
    void RefuseGrammar() const;

    std::string mOriginData;
    bool mIsStrict = false;
    bool mIsValid = true;
    std::vector<JsonSymbolItem> mStack;
    /// The brackets still open in the text. A grammar error can drop one from the stack, so they are counted apart.
    std::vector<JsonSymbolType> mOpenings;
};

} // namespace Orvane::Core
