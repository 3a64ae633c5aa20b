#include "core/json/JsonSalvage.h"

#include "core/json/JsonArray.h"
#include "core/json/JsonData.h"
#include "core/json/JsonEscape.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Orvane::Core {
namespace {

using Position = std::size_t;

constexpr std::string_view Null = "null";
/// A value is read this many lists and objects deep, and a break followed half as deep, both more than a record has:
/// each candidate for a fresh start reads as deep as that, and each level of a break reads its span again, so a text
/// nested deeply on purpose costs no more than a few readings.
constexpr std::size_t DeepestRead = 16;
constexpr std::size_t DeepestSalvage = DeepestRead / 2;

/// A member of an object, or an element of a list, read whole.
struct Item {
    /// Empty for an element.
    std::string Name;
    Ptr<JsonNode> Node;
    /// One past it.
    Position End = 0;
};

/// A list or an object being salvaged: its text runs from its opening to just past its closing.
struct Span {
    bool IsObject = false;
    Position Begin = 0;
    Position End = 0;
    std::size_t Depth = 0;
};

/// An object keeps the first of two members of one name, as the parser does.
Ptr<JsonNode> MakeContainer(bool bIsObject, std::vector<Item> rItems) {
    if (!bIsObject) {
        std::vector<Ptr<JsonNode>> elements;
        elements.reserve(rItems.size());
        for (Item& item : rItems)
            elements.push_back(std::move(item.Node));
        return std::make_shared<JsonArray>(std::move(elements));
    }
    auto object = std::make_shared<JsonClass>();
    for (Item& item : rItems) {
        if (object->ContainsKey(item.Name))
            object->NoteRepeated(item.Name);
        else
            object->Add(item.Name, std::move(item.Node));
    }
    return object;
}

class Salvager {
public:
    explicit Salvager(std::string_view rText) : mText(rText) {}

    /// What can be read of the list or object in the span.
    Ptr<JsonNode> Salvage(const Span& rSpan);

    std::vector<Position> Breaks;

private:
    /// What reads whole, in the strict grammar, within the limit.
    std::optional<std::string> ReadString(Position nAt, Position nLimit, Position& rEnd) const;
    Ptr<JsonNode> ReadValue(Position nAt, Position nLimit, std::size_t nDepth, Position& rEnd) const;
    std::optional<Item> ReadItem(bool bIsObject, Position nAt, Position nLimit, std::size_t nDepth) const;

    /// Whether the items from there on read whole to the end of the span.
    bool IsWholeFrom(const Span& rSpan, Position nAt, std::unordered_map<Position, bool>& rKnown) const;
    /// The first position after the one given from which the span reads whole, or its end.
    Position NextWhole(const Span& rSpan, Position nFrom, std::unordered_map<Position, bool>& rKnown) const;
    /// What can be read of a value whose text is damaged somewhere before the limit.
    Ptr<JsonNode> SalvageValue(Position nAt, Position nLimit, std::size_t nDepth);
    /// What can be read of the item that breaks at nAt and ends before nNext.
    void SalvageItem(const Span& rSpan, Position nAt, Position nNext, std::vector<Item>& rItems);

    /// What stands for a value that was only scanned.
    Ptr<JsonNode> Scanned(Ptr<JsonNode> rNode = nullptr) const;

    std::string_view mText;
    /// Whether a reading only tells where a value ends, as a candidate for a fresh start needs, making no nodes.
    mutable bool mIsScanning = false;
    const Ptr<JsonNode> mScanned = JsonData::Null();
};

Ptr<JsonNode> Salvager::Scanned(Ptr<JsonNode> rNode) const {
    return mIsScanning ? mScanned : std::move(rNode);
}

std::optional<std::string> Salvager::ReadString(Position nAt, Position nLimit, Position& rEnd) const {
    if (nAt >= nLimit || mText[nAt] != '"')
        return std::nullopt;
    for (Position at = nAt + 1; at < nLimit; ++at) {
        if (mText[at] == '\\') {
            ++at;
        } else if (mText[at] == '"') {
            rEnd = at + 1;
            const std::string_view text = mText.substr(nAt + 1, at - nAt - 1);
            return mIsScanning ? std::string(text) : JsonEscape::Unescape(text);
        }
    }
    return std::nullopt;
}

Ptr<JsonNode> Salvager::ReadValue(Position nAt, Position nLimit, std::size_t nDepth, Position& rEnd) const {
    if (nAt >= nLimit)
        return nullptr;
    const char opening = mText[nAt];
    if (opening == '"') {
        std::optional<std::string> text = ReadString(nAt, nLimit, rEnd);
        if (!text)
            return nullptr;
        return mIsScanning ? mScanned : std::make_shared<JsonData>(std::move(*text));
    }
    if (mText.substr(nAt, std::min(Null.size(), nLimit - nAt)) == Null) {
        rEnd = nAt + Null.size();
        return JsonData::Null();
    }
    if ((opening != '{' && opening != '[') || nDepth >= DeepestRead)
        return nullptr;
    const bool isObject = opening == '{';
    const char closing = isObject ? '}' : ']';
    std::vector<Item> items;
    Position at = nAt + 1;
    if (at < nLimit && mText[at] == closing) {
        rEnd = at + 1;
        return Scanned(MakeContainer(isObject, {}));
    }
    while (true) {
        std::optional<Item> item = ReadItem(isObject, at, nLimit, nDepth + 1);
        if (!item || item->End >= nLimit)
            return nullptr;
        at = item->End;
        if (!mIsScanning)
            items.push_back(std::move(*item));
        if (mText[at] == closing) {
            rEnd = at + 1;
            return mIsScanning ? mScanned : MakeContainer(isObject, std::move(items));
        }
        if (mText[at++] != ',')
            return nullptr;
    }
}

std::optional<Item> Salvager::ReadItem(bool bIsObject, Position nAt, Position nLimit, std::size_t nDepth) const {
    Item item;
    Position at = nAt;
    if (bIsObject) {
        std::optional<std::string> name = ReadString(nAt, nLimit, at);
        // The writer never leaves a name empty, and an object cannot hold one.
        if (!name || name->empty() || at >= nLimit || mText[at] != ':')
            return std::nullopt;
        item.Name = std::move(*name);
        ++at;
    }
    item.Node = ReadValue(at, nLimit, nDepth, item.End);
    return item.Node ? std::optional(std::move(item)) : std::nullopt;
}

bool Salvager::IsWholeFrom(const Span& rSpan, Position nAt, std::unordered_map<Position, bool>& rKnown) const {
    // Walked as a loop, for a list may have millions of elements.
    std::vector<Position> walked;
    const bool wasScanning = std::exchange(mIsScanning, true);
    bool isWhole = false;
    for (Position at = nAt;;) {
        if (const auto known = rKnown.find(at); known != rKnown.end()) {
            isWhole = known->second;
            break;
        }
        walked.push_back(at);
        const std::optional<Item> item = ReadItem(rSpan.IsObject, at, rSpan.End, rSpan.Depth + 1);
        // The last item is followed by the closing, or by what took its place, or by nothing.
        if (!item || item->End + 1 >= rSpan.End) {
            isWhole = item.has_value();
            break;
        }
        if (mText[item->End] != ',')
            break;
        at = item->End + 1;
    }
    mIsScanning = wasScanning;
    for (const Position at : walked)
        rKnown[at] = isWhole;
    return isWhole;
}

/// Whether a text could be a name or a number as the writer writes them. The closing quote of one text and the opening
/// of the next enclose what lies between them, a comma as often as not, which no good text starts with.
bool IsPlainWord(std::string_view rText) {
    return std::ranges::all_of(rText, [](char nCharacter) {
        return std::isalnum(static_cast<unsigned char>(nCharacter)) ||
               std::string_view("_.+-").find(nCharacter) != std::string_view::npos;
    });
}

Position Salvager::NextWhole(const Span& rSpan, Position nFrom, std::unordered_map<Position, bool>& rKnown) const {
    const std::string_view starts = rSpan.IsObject ? "\"" : "\"{[n";
    for (Position at = nFrom; at < rSpan.End; ++at) {
        if (starts.find(mText[at]) == std::string_view::npos)
            continue;
        Position end = at;
        if (const std::optional<std::string> text = ReadString(at, rSpan.End, end); text && !IsPlainWord(*text))
            continue;
        if (IsWholeFrom(rSpan, at, rKnown))
            return at;
    }
    return rSpan.End;
}

Ptr<JsonNode> Salvager::Salvage(const Span& rSpan) {
    std::vector<Item> items;
    if (rSpan.Depth >= DeepestSalvage)
        return MakeContainer(rSpan.IsObject, {});
    std::unordered_map<Position, bool> known;
    Position next = rSpan.Begin;
    for (Position at = rSpan.Begin + 1; at + 1 < rSpan.End;) {
        if (IsWholeFrom(rSpan, at, known)) {
            while (at + 1 < rSpan.End) {
                Item item = *ReadItem(rSpan.IsObject, at, rSpan.End, rSpan.Depth + 1);
                at = item.End + 1;
                items.push_back(std::move(item));
            }
            break;
        }
        if (next <= at)
            next = NextWhole(rSpan, at + 1, known);
        if (std::optional<Item> item = ReadItem(rSpan.IsObject, at, rSpan.End, rSpan.Depth + 1);
            item && item->End <= next) {
            const Position end = item->End;
            items.push_back(std::move(*item));
            if (end + 1 < next && mText[end] == ',') {
                at = end + 1;
                continue;
            }
            if (end < next)
                Breaks.push_back(end);
        } else {
            Breaks.push_back(at);
            SalvageItem(rSpan, at, next, items);
        }
        at = next;
    }
    return MakeContainer(rSpan.IsObject, std::move(items));
}

void Salvager::SalvageItem(const Span& rSpan, Position nAt, Position nNext, std::vector<Item>& rItems) {
    // Without what separates it from the next, or the closing of the span.
    const Position limit = nNext - 1;
    if (!rSpan.IsObject) {
        Ptr<JsonNode> node = SalvageValue(nAt, limit, rSpan.Depth + 1);
        // A lost element keeps its place, for a list's elements may be told by their index.
        rItems.push_back({.Node = node ? std::move(node) : JsonData::Null()});
        return;
    }
    Position end = nAt;
    std::optional<std::string> name = ReadString(nAt, limit, end);
    if (!name || name->empty() || end >= limit || mText[end] != ':')
        return;
    if (Ptr<JsonNode> node = SalvageValue(end + 1, limit, rSpan.Depth + 1))
        rItems.push_back({std::move(*name), std::move(node)});
}

Ptr<JsonNode> Salvager::SalvageValue(Position nAt, Position nLimit, std::size_t nDepth) {
    if (nAt + 1 >= nLimit)
        return nullptr;
    const auto salvage = [&](bool bIsObject) { return Salvage({bIsObject, nAt, nLimit, nDepth}); };
    const char opening = mText[nAt];
    if (opening == '{' || opening == '[')
        return salvage(opening == '{');
    // The opening itself may be what was damaged: what follows it tells what it was.
    const char first = mText[nAt + 1];
    if (first == '{' || first == '[')
        return salvage(false);
    if (opening == '"' || first != '"')
        return nullptr;
    if (Ptr<JsonNode> object = salvage(true); object->Count() > 0)
        return object;
    Ptr<JsonNode> list = salvage(false);
    return list->Count() > 0 ? list : nullptr;
}

} // namespace

JsonSalvage SalvageJsonObject(std::string_view rText) {
    Salvager salvager(rText);
    auto object = std::dynamic_pointer_cast<JsonClass>(salvager.Salvage({true, 0, rText.size(), 0}));
    return {object->Count() > 0 ? object : nullptr, std::move(salvager.Breaks)};
}

} // namespace Orvane::Core
