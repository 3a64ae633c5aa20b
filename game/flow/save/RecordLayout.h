#pragma once

#include "core/collections/Dict.h"
#include "core/json/JsonArray.h"
#include "core/json/JsonClass.h"
#include "core/json/JsonData.h"
#include "core/util/NumberText.h"
#include "ui/GameNamespace.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The description of a saved record's fields, which reading, checking and mending all follow: which fields are
/// required, the kind of each (numbers and flags only as the game writes them), their ranges, and how the values must
/// agree with the tables and with each other. A value that fails is noted and replaced by its safe value at once, so
/// that a reading always ends with a record that can be played.
namespace Game {

/// One value that failed, and what took its place.
struct FieldFault {
    /// As in "TechList[2].Level".
    std::string Field;
    /// The text found; empty when the field was missing.
    std::string Found;
    /// What the value fails, as in "outside 0 to 5".
    std::string Why;
    /// What was done, as in "Diamond takes 0" or "TechList[2] is left out".
    std::string Mended;

    /// As in "Diamond is -5, outside 0 to 2147483647" or "Diamond is missing".
    std::string Describe() const;
};

/// Where a record is read: some rules depend on it.
struct RecordPlace {
    /// 0 for the player's record.
    int PlanetID = 0;
    /// The player's current planet, once its record is known.
    std::optional<int> CurrentPlanetId;
};

/// The state of one reading: its faults, and the name of the field being read.
class FieldReading {
public:
    explicit FieldReading(RecordPlace rPlace) : Place(rPlace) {}

    /// The full name of a field of the part being read.
    std::string Path(std::string_view rName) const { return mPrefix + std::string(rName); }
    /// The name of the part being read itself, as in "TechList[2]".
    std::string Part() const { return mPrefix.empty() ? "" : mPrefix.substr(0, mPrefix.size() - 1); }
    void Note(std::string rField, std::string rFound, std::string rWhy, std::string rMended);
    /// Reads the fields of a part of the record, such as a list's element.
    void Inside(const std::string& rPart, const std::function<void()>& rRead);

    RecordPlace Place;
    std::vector<FieldFault> Faults;

private:
    std::string mPrefix;
};

/// A text for the log: long ones are cut.
std::string Shortened(std::string_view rText);
/// A text value for the log, in quotes so that an empty one shows: long ones are cut.
std::string Quoted(std::string_view rText);
/// How the node stands in the log: its text, or what kind of node it is.
std::string Shown(const JsonNode& rNode);

template <class T>
std::string TextOf(const T& rValue) {
    if constexpr (std::same_as<T, std::string>)
        return Quoted(rValue);
    else if constexpr (std::same_as<T, bool>)
        return rValue ? "True" : "False";
    else
        return NumberText::Format(rValue);
}

/// The value of a node that holds it as the game writes it, and nothing for any other text or node.
template <class T>
std::optional<T> ReadScalar(const JsonNode& rNode) {
    const auto* scalar = dynamic_cast<const JsonData*>(&rNode);
    if (!scalar || scalar->IsNull())
        return std::nullopt;
    const std::string text = scalar->Value();
    if constexpr (std::same_as<T, std::string>)
        return text;
    else if constexpr (std::same_as<T, bool>)
        return text == "True" ? std::optional(true) : text == "False" ? std::optional(false) : std::nullopt;
    else
        return NumberText::ParseWritten<T>(text);
}

template <class T>
constexpr const char* KindName() {
    if constexpr (std::same_as<T, std::string>)
        return "a text";
    else if constexpr (std::same_as<T, bool>)
        return "a flag";
    else if constexpr (std::floating_point<T>)
        return "a number";
    else
        return "a whole number";
}

/// What is wrong with a value, and the nearest good one.
template <class T>
struct Flaw {
    std::string Why;
    T Nearest;
};

/// Judges a value that was read: nothing when it is good.
template <class T>
using Judge = std::function<std::optional<Flaw<T>>(const T&, const FieldReading&)>;

/// Good from least to most; a most that is not known (without the tables) leaves the top open. NaN is nearest to least.
template <class T>
Judge<T> Within(T least, std::function<std::optional<T>()> rMost) {
    return [=](const T& rValue, const FieldReading&) -> std::optional<Flaw<T>> {
        const T most = rMost().value_or(std::numeric_limits<T>::max());
        if (rValue >= least && rValue <= most)
            return std::nullopt;
        return Flaw<T>{fmt::format("outside {0} to {1}", TextOf(least), TextOf(most)), rValue > most ? most : least};
    };
}

template <class T>
Judge<T> Within(T least, T most) {
    return Within<T>(least, [most] { return std::optional(most); });
}

template <class T>
Judge<T> NotNegative() {
    return Within<T>(T{}, std::numeric_limits<T>::max());
}

enum class Need { Required, Optional };

/// One field: its name in the text, and how to read it into the record.
template <class R>
struct FieldRule {
    std::string_view Name;
    /// Reads the member's node, which is null when the text lacks it, and mends what fails.
    std::function<void(FieldReading&, const JsonNode*, R&)> Read;
};

/// A record's fields, then the rules that its values must agree with, which mend what they find.
template <class R>
struct RecordLayout {
    std::vector<FieldRule<R>> Fields;
    std::vector<std::function<void(FieldReading&, R&)>> Agreements;
};

/// Notes each name that the object repeats, of its fields or, with a field's name, of that map's entries.
void NoteRepeated(FieldReading& rReading, const JsonClass& rObject, std::string_view rMap);

/// Fills the record from the object by the layout and gives the number of its fields that the object holds.
template <class R>
int ReadFields(FieldReading& rReading, const JsonClass& rObject, const RecordLayout<R>& rLayout, R& rRecord) {
    int found = 0;
    NoteRepeated(rReading, rObject, "");
    for (const FieldRule<R>& field : rLayout.Fields) {
        const Ptr<JsonNode> node = rObject.Get(std::string(field.Name));
        found += node != nullptr;
        field.Read(rReading, node.get(), rRecord);
    }
    for (const auto& agreement : rLayout.Agreements)
        agreement(rReading, rRecord);
    return found;
}

/// A scalar field. A value of the wrong kind, or one that is missing where it is required, takes the safe value (by
/// default that of a fresh record); one that the judge refuses takes the nearest good one, or the safe value if given.
template <class R, class T>
FieldRule<R> Scalar(std::string_view rName, T R::*rMember, Need nNeed, Judge<T> rJudge = {},
                    std::function<T()> rSafe = {}) {
    return {rName, [=](FieldReading& rReading, const JsonNode* rNode, R& rRecord) {
                T& value = rRecord.*rMember;
                const T fresh = value;
                const auto take = [&](std::string rFound, std::string rWhy, const T& rUsed) {
                    value = rSafe ? rSafe() : rUsed;
                    // A fresh record's value need not be one that a read record may hold.
                    if (const std::optional<Flaw<T>> flaw = rJudge ? rJudge(value, rReading) : std::nullopt)
                        value = flaw->Nearest;
                    const std::string field = rReading.Path(rName);
                    rReading.Note(field, std::move(rFound), std::move(rWhy),
                                  fmt::format("{0} takes {1}", field, TextOf(value)));
                };
                if (!rNode) {
                    if (nNeed == Need::Required)
                        take("", "", fresh);
                    return;
                }
                const std::optional<T> read = ReadScalar<T>(*rNode);
                if (!read)
                    return take(Shown(*rNode), fmt::format("of the wrong kind for {0}", KindName<T>()), fresh);
                value = *read;
                if (rJudge)
                    if (const std::optional<Flaw<T>> flaw = rJudge(value, rReading))
                        take(TextOf(value), flaw->Why, flaw->Nearest);
            }};
}

/// A text field of at most that many bytes; a longer one is cut there, at the start of a character.
template <class R>
FieldRule<R> TextField(std::string_view rName, std::string R::*rMember, Need nNeed, std::size_t nLongest) {
    const Judge<std::string> judge = [nLongest](const std::string& rText,
                                                const FieldReading&) -> std::optional<Flaw<std::string>> {
        if (rText.size() <= nLongest)
            return std::nullopt;
        std::size_t cut = nLongest;
        while (cut > 0 && (static_cast<unsigned char>(rText[cut]) & 0xC0) == 0x80)
            --cut;
        return Flaw<std::string>{fmt::format("longer than {0} bytes", nLongest), rText.substr(0, cut)};
    };
    return Scalar(rName, rMember, nNeed, judge);
}

/// Reads one element into the value; false leaves it out of its list.
template <class E>
using ElementRule = std::function<bool(FieldReading&, const JsonNode&, E&, const std::vector<E>& rBefore)>;

/// An element that is a record of its own, whose fields follow that layout. A judge may then leave it out.
template <class E>
ElementRule<E>
Record(const RecordLayout<E>& rLayout,
       std::type_identity_t<std::function<bool(FieldReading&, const E&, const std::vector<E>& rBefore)>> rKeep = {}) {
    return
        [&rLayout, rKeep](FieldReading& rReading, const JsonNode& rNode, E& rElement, const std::vector<E>& rBefore) {
            const auto* object = dynamic_cast<const JsonClass*>(&rNode);
            if (!object) {
                rReading.Note(rReading.Part(), Shown(rNode), "of the wrong kind for a record",
                              fmt::format("{0} is left out", rReading.Part()));
                return false;
            }
            ReadFields(rReading, *object, rLayout, rElement);
            return !rKeep || rKeep(rReading, rElement, rBefore);
        };
}

/// An element that is a scalar, left out when it is of the wrong kind or the judge refuses it.
template <class E>
ElementRule<E> Element(std::function<std::optional<std::string>(const E&)> rWhyNot = {}) {
    return [rWhyNot](FieldReading& rReading, const JsonNode& rNode, E& rElement, const std::vector<E>&) {
        const std::optional<E> read = ReadScalar<E>(rNode);
        const std::string part = rReading.Part();
        std::optional<std::string> why =
            read ? (rWhyNot ? rWhyNot(*read) : std::nullopt) : fmt::format("of the wrong kind for {0}", KindName<E>());
        if (why)
            rReading.Note(part, read ? TextOf(*read) : Shown(rNode), *why, fmt::format("{0} is left out", part));
        else
            rElement = *read;
        return !why;
    };
}

/// The most that a list or a map of a record holds: nothing known when the tables do not tell.
using Bound = std::function<std::optional<std::size_t>()>;

/// How many elements a list must have, if the tables tell, and the element that makes up for a missing one at an
/// index; or, for a list whose length is free, the most that the game ever gives it.
template <class E>
struct ListLength {
    Bound Count;
    std::function<E(std::size_t)> Fresh;
    Bound Most = {};
};

/// The node as the container that a field holds, or null, noted when it is of another kind or missing but required:
/// the field then starts empty.
template <class TNode>
const TNode* ContainerOf(FieldReading& rReading, const std::string& rField, const JsonNode* rNode, Need nNeed,
                         std::string_view rKind) {
    const auto* container = dynamic_cast<const TNode*>(rNode);
    if (!container && (rNode || nNeed == Need::Required))
        rReading.Note(rField, rNode ? Shown(*rNode) : "", rNode ? fmt::format("of the wrong kind for {0}", rKind) : "",
                      fmt::format("{0} starts empty", rField));
    return container;
}

/// A list field. An element that fails is left out, unless the list's length is fixed: then it takes a fresh one.
template <class R, class E>
FieldRule<R> List(std::string_view rName, std::vector<E> R::*rMember, Need nNeed, ElementRule<E> rElement,
                  ListLength<E> rLength = {}) {
    return {rName, [=](FieldReading& rReading, const JsonNode* rNode, R& rRecord) {
                std::vector<E>& list = rRecord.*rMember;
                const std::string field = rReading.Path(rName);
                const auto* array = ContainerOf<JsonArray>(rReading, field, rNode, nNeed, "a list");
                list.clear();
                // No count, when the list's length is free or the tables do not tell it.
                constexpr std::size_t Free = std::numeric_limits<std::size_t>::max();
                const std::size_t count = rLength.Count ? rLength.Count().value_or(Free) : Free;
                const std::size_t most = rLength.Most ? rLength.Most().value_or(Free) : Free;
                const std::size_t given = array ? static_cast<std::size_t>(array->Count()) : 0;
                for (std::size_t index = 0; index < given; ++index) {
                    const JsonNode& node = Deref(array->Get(static_cast<int>(index)));
                    const std::string part = fmt::format("{0}[{1}]", field, index);
                    if (index >= std::min(count, most)) {
                        rReading.Note(part, Shown(node),
                                      count != Free ? fmt::format("beyond the {0} that {1} has", count, field)
                                                    : fmt::format("beyond the {0} that {1} holds at most", most, field),
                                      fmt::format("{0} and all after it are left out", part));
                        break;
                    }
                    E element = rLength.Fresh ? rLength.Fresh(index) : E{};
                    bool keep = false;
                    rReading.Inside(part, [&] { keep = rElement(rReading, node, element, list); });
                    if (keep)
                        list.push_back(std::move(element));
                    else if (count != Free)
                        list.push_back(rLength.Fresh(index));
                }
                if (count != Free && list.size() < count) {
                    rReading.Note(field, fmt::format("{0} long", list.size()), fmt::format("not {0}", count),
                                  fmt::format("{0} is made up with fresh ones", field));
                    while (list.size() < count)
                        list.push_back(rLength.Fresh(list.size()));
                }
            }};
}

/// A map field from whole numbers to whole numbers: an entry whose key or value fails is left out, and so are all
/// from the first beyond the most.
template <class R>
FieldRule<R> NumberMap(std::string_view rName, Dict<int, int> R::*rMember, Need nNeed,
                       std::function<std::optional<std::string>(int)> rKeyWhyNot, Judge<int> rValue, Bound rMost) {
    return {rName, [=](FieldReading& rReading, const JsonNode* rNode, R& rRecord) {
                Dict<int, int>& map = rRecord.*rMember;
                const std::string field = rReading.Path(rName);
                const auto* object = ContainerOf<JsonClass>(rReading, field, rNode, nNeed, "a map");
                map.Clear();
                if (!object)
                    return;
                NoteRepeated(rReading, *object, field);
                const std::size_t most = rMost().value_or(std::numeric_limits<std::size_t>::max());
                std::size_t index = 0;
                for (const auto& [name, node] : *object) {
                    const std::string entry = fmt::format("{0}[{1}]", field, Shortened(name));
                    if (index++ == most) {
                        rReading.Note(entry, Shown(Deref(node)),
                                      fmt::format("beyond the {0} that {1} holds at most", most, field),
                                      fmt::format("{0} and all after it are left out", entry));
                        break;
                    }
                    const std::optional<int> key = NumberText::ParseWritten<int>(name);
                    const std::optional<int> value = ReadScalar<int>(Deref(node));
                    std::optional<std::string> why = !key     ? "of the wrong kind for a whole number"
                                                     : !value ? std::nullopt
                                                              : rKeyWhyNot(*key);
                    if (why) {
                        rReading.Note(fmt::format("A key of {0}", field), Shortened(name), *why,
                                      fmt::format("{0} is left out", entry));
                        continue;
                    }
                    if (!value) {
                        rReading.Note(entry, Shown(Deref(node)), "of the wrong kind for a whole number",
                                      fmt::format("{0} is left out", entry));
                        continue;
                    }
                    int count = *value;
                    if (const std::optional<Flaw<int>> flaw = rValue(count, rReading)) {
                        rReading.Note(entry, TextOf(count), flaw->Why,
                                      fmt::format("{0} takes {1}", entry, TextOf(flaw->Nearest)));
                        count = flaw->Nearest;
                    }
                    map.Set(*key, count);
                }
            }};
}

} // namespace Game
