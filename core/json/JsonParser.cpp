/*
 * Reads JSON text with a stack of symbols. Parser takes one token at a time from buildSymbolItem
 * and gives it to Shift, which stacks openings, commas, colons and keys as they are. A scalar or a
 * closed container goes through Generate_ElementSymbol, which looks at the symbols before it to
 * decide whether it is the root, an element or a member's value. A closing bracket pops the
 * elements back to its opening and makes them one node. Strict mode throws where the normal mode
 * skips or drops something.
 */
#include "core/json/JsonParser.h"

#include "core/json/JsonArray.h"
#include "core/json/JsonClass.h"
#include "core/json/JsonData.h"
#include "core/json/JsonEscape.h"
#include "core/json/LexicalAnalysis.h"
#include "core/util/TextTool.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace Orvane::Core {
namespace {

using namespace LexicalAnalysis;
using Symbol = JsonSymbolType;

Symbol PunctuationOf(char nCharacter) {
    switch (nCharacter) {
    case '{': return Symbol::ObjStart;
    case '}': return Symbol::ObjEnd;
    case '[': return Symbol::ArrayStart;
    case ']': return Symbol::ArrayEnd;
    case ',': return Symbol::ObjSplit;
    case ':': return Symbol::ElementSplit;
    default: return Symbol::Unknown;
    }
}

/// Joins the first members of the elements, which come last first: so of two with one name, the earlier value wins.
Ptr<JsonNode> MakeObject(const std::vector<Ptr<JsonNode>>& rLastFirst) {
    auto object = std::make_shared<JsonClass>();
    for (const Ptr<JsonNode>& element : rLastFirst) {
        if (object->ContainsKey(element->Key()))
            object->NoteRepeated(element->Key());
        // An element of an object is normally a one-member JsonClass, so its Key is the member's
        // name. Adding at the head undoes the last-first order. For {"a":1,"a":2} the 2 is added
        // first, then the 1 replaces it and "a" is noted as repeated.
        object->AddHead(element->Key(), element->Get(element->Key()));
    }
    return object;
}

Ptr<JsonNode> MakeArray(std::vector<Ptr<JsonNode>> rLastFirst) {
    std::ranges::reverse(rLastFirst);
    return std::make_shared<JsonArray>(std::move(rLastFirst));
}

} // namespace

Ptr<JsonNode> JsonParser::Parse(std::string_view rText) {
    // Only a text of no bytes gives no node; one of mere blanks reaches Parser and throws there.
    return rText.empty() ? nullptr : JsonParser(rText).Parser();
}

Ptr<JsonNode> JsonParser::ParseStrict(std::string_view rText) {
    return rText.empty() ? nullptr : JsonParser(rText, true).Parser();
}

JsonParser::JsonParser(std::string_view rText, bool bIsStrict)
    : mOriginData(TextTool::Trim(rText)), mIsStrict(bIsStrict) {}

Ptr<JsonNode> JsonParser::Parser() {
    // State from an earlier run is dropped, so Parser can be called again on the same object.
    mIsValid = true;
    mStack.clear();
    mOpenings.clear();
    for (std::size_t position = SkipBlanksAndComments(0); position < mOriginData.size();) {
        std::size_t end = position;
        if (std::optional<JsonSymbolItem> symbol = buildSymbolItem(position, end)) {
            Shift(std::move(*symbol));
        } else {
            if (mIsStrict)
                throw FormatError("The JSON text has a character that starts no token at byte {}.", position);
            mIsValid = false;
            end = SkipUnreadable(position);
        }
        position = SkipBlanksAndComments(end);
    }
    // Tested before the stack, because a text such as [1 leaves symbols there and would otherwise
    // pass for a finished one.
    if (!mOpenings.empty())
        throw FormatError("The JSON text ends inside an object or array.");
    if (mStack.empty())
        throw FormatError("The JSON text holds no object or array.");
    // For {"a":1} the stack grows to opening, key, colon; the 1 turns key and colon into one
    // element, and the closing bracket turns the rest into the single root value.
    return mStack.back().node;
}

std::string JsonParser::PretreatmentProc() const {
    std::string text;
    for (std::size_t at = SkipBlanksAndComments(0); at < mOriginData.size(); at = SkipBlanksAndComments(at + 1))
        text += mOriginData[at];
    return text;
}

std::size_t JsonParser::SkipBlanksAndComments(std::size_t nBegin) const {
    std::size_t end = nBegin;
    // Repeated until neither matches, since blanks and comments may follow each other in any
    // order.
    while (!isSpecialSymbol(mOriginData, nBegin, end).empty() || !isComment(mOriginData, nBegin, end).empty())
        nBegin = end;
    return nBegin;
}

/// Where to go on after a character that starts no token. Whatever a recognizer has just scanned in vain is passed
/// whole, for scanning it again from each of its characters would take quadratic time.
std::size_t JsonParser::SkipUnreadable(std::size_t nBegin) const {
    for (const auto recognizer : {isString, isComment, isSpecialSymbol}) {
        std::size_t end = nBegin;
        recognizer(mOriginData, nBegin, end);
        // A recognizer that ran to the end, as on an unclosed quote, leaves nothing worth trying
        // again.
        if (end == mOriginData.size())
            return end;
    }
    // A run of digits is passed in one go. On any other character the search stops at nBegin
    // itself, so the max makes sure that the loop in Parser advances.
    return std::max(mOriginData.find_first_not_of("0123456789", nBegin), nBegin + 1);
}

std::optional<JsonSymbolItem> JsonParser::buildSymbolItem(std::size_t nBegin, std::size_t& nEnd) const {
    if (const Symbol punctuation = PunctuationOf(mOriginData[nBegin]); punctuation != Symbol::Unknown) {
        nEnd = nBegin + 1;
        return JsonSymbolItem{punctuation};
    }
    Ptr<JsonNode> scalar = ReadScalar(nBegin, nEnd);
    if (!scalar)
        return std::nullopt;
    // Blanks are passed first so that the colon in "a" : 1 is seen. The colon alone makes a scalar
    // a key, so {1:2} has a member named "1".
    isSpecialSymbol(mOriginData, nEnd, nEnd);
    if (nEnd < mOriginData.size() && mOriginData[nEnd] == ':')
        return JsonSymbolItem{Symbol::Key, scalar->Value()};
    return JsonSymbolItem{.type = Symbol::Value, .node = std::move(scalar)};
}

Ptr<JsonNode> JsonParser::ReadScalar(std::size_t nBegin, std::size_t& nEnd) const {
    // Null needs its own factory, as a JsonData built from the text "null" would count as ordinary
    // text.
    if (const std::string_view keyword = isKeyword(mOriginData, nBegin, nEnd); !keyword.empty())
        return keyword == "null" ? JsonData::Null() : std::make_shared<JsonData>(std::string(keyword));
    if (const std::string_view number = isDigit(mOriginData, nBegin, nEnd); !number.empty())
        return std::make_shared<JsonData>(std::string(number));
    // The quotes are cut off before unescaping. An empty string still matches, because its two
    // quotes are part of what isString returns.
    if (const std::string_view quoted = isString(mOriginData, nBegin, nEnd); !quoted.empty())
        return std::make_shared<JsonData>(JsonEscape::Unescape(quoted.substr(1, quoted.size() - 2)));
    return nullptr;
}

void JsonParser::Shift(JsonSymbolItem rSymbol) {
    switch (rSymbol.type) {
    case Symbol::Value: return Generate_ElementSymbol(std::move(rSymbol.node));
    case Symbol::ObjEnd: return Generate_ElementSymbol(MakeObject(PopElements(Symbol::ObjStart)));
    case Symbol::ArrayEnd: return Generate_ElementSymbol(MakeArray(PopElements(Symbol::ArrayStart)));
    case Symbol::ObjStart:
    case Symbol::ArrayStart:
        // Checked before the push: 128 containers may be open at once, and the 129th throws.
        if (mOpenings.size() == MaxDepth)
            throw FormatError("The JSON text is nested more than {} deep.", MaxDepth);
        mOpenings.push_back(rSymbol.type);
        // An opening is also stacked, where PopElements later looks for it.
        [[fallthrough]];
    default: mStack.push_back(std::move(rSymbol));
    }
}

/// Closes the innermost container and gives its elements, last first.
std::vector<Ptr<JsonNode>> JsonParser::PopElements(Symbol nOpening) {
    // The innermost opening must be of the same kind, so [} throws.
    if (!mOpenings.empty() && mOpenings.back() == nOpening) {
        mOpenings.pop_back();
        std::vector<Ptr<JsonNode>> elements;
        // The stack can run out first: in {5} the stray 5 has already taken the opening with it,
        // and the closing bracket then throws.
        while (!mStack.empty()) {
            JsonSymbolItem symbol = Pop();
            if (symbol.type == nOpening)
                return elements;
            // Commas are dropped here, so [1,] gives one element.
            if (symbol.type == Symbol::Element)
                elements.push_back(std::move(symbol.node));
        }
    }
    throw FormatError("The JSON text closes an object or array that is not open.");
}

/// Joins a finished value with the symbols before it.
void JsonParser::Generate_ElementSymbol(Ptr<JsonNode> rValue) {
    if (mStack.empty())
        return mStack.push_back({.type = Symbol::Value, .node = std::move(rValue)});
    if (mStack.back().type == Symbol::ArrayStart || mStack.back().type == Symbol::ObjSplit)
        return mStack.push_back({.type = Symbol::Element, .node = std::move(rValue)});
    // The popped symbol is lost along with the value: [1 2] logs an error and ends as an empty
    // array.
    if (Pop().type != Symbol::ElementSplit) {
        // Comes before the log line, so that strict mode throws without writing one.
        RefuseGrammar();
        return Log::Error("Json grammar error!");
    }
    if (mStack.empty())
        return RefuseGrammar();
    if (const JsonSymbolItem key = Pop(); key.type == Symbol::Key) {
        // The pair travels as a one-member object until MakeObject merges it into the container.
        auto member = std::make_shared<JsonClass>();
        member->Add(key.value, std::move(rValue));
        mStack.push_back({.type = Symbol::Element, .node = std::move(member)});
    } else {
        RefuseGrammar();
    }
}

void JsonParser::RefuseGrammar() const {
    if (mIsStrict)
        throw FormatError("The JSON text has a value where none belongs.");
}

JsonSymbolItem JsonParser::Pop() {
    // The stack must not be empty; the callers check that first.
    JsonSymbolItem top = std::move(mStack.back());
    mStack.pop_back();
    return top;
}

} // namespace Orvane::Core
