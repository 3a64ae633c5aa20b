/*
 * Implements the tree that content is read into: scalars kept as text, lists and maps, each node
 * with its key and source location. The As methods check a node's form and convert it on demand,
 * and a mismatch throws a ContentError that points at that node. Maps keep their entries in a
 * plain list in order of insertion, which Find searches and Set, Take and At build upon.
 */
#include "engine/assets/DataNode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace Orvane {
namespace {

// A line of 0 or less means that no line is known: "a.yaml:12: reason" becomes "a.yaml: reason".
std::string Located(const SourceLocation& rWhere, std::string_view rReason) {
    return rWhere.Line > 0 ? fmt::format("{0}:{1}: {2}", rWhere.File, rWhere.Line, rReason)
                           : fmt::format("{0}: {1}", rWhere.File, rReason);
}

// Gives messages such as "expected a number for 'density', found 'abc'"; the part with the key is
// left out for a node that has none.
[[noreturn]] void FailExpecting(const DataNode& rNode, std::string_view rExpected) {
    const std::string found = rNode.IsScalar() ? fmt::format("'{0}'", rNode.Text)
                              : rNode.IsList() ? fmt::format("a list of {0}", rNode.Items.size())
                              : rNode.IsMap()  ? "a map"
                                               : "nothing";
    const std::string subject = rNode.Key.empty() ? "" : fmt::format(" for '{0}'", rNode.Key);
    rNode.Fail(fmt::format("expected {0}{1}, found {2}", rExpected, subject, found));
}

template <typename T>
T Parse(const DataNode& rNode, std::string_view rExpected) {
    T number{};
    const char* end = rNode.Text.data() + rNode.Text.size();
    const auto [stop, error] = std::from_chars(rNode.Text.data(), end, number);
    // The whole text has to be the number: "12px" stops early, an empty text and an overflow set
    // the error, and "inf" and "nan" parse but are not finite. A whole number refuses "3.5"
    // because parsing stops at the dot.
    if (!rNode.IsScalar() || error != std::errc() || stop != end || !std::isfinite(number))
        FailExpecting(rNode, rExpected);
    return number;
}

} // namespace

ContentError::ContentError(const SourceLocation& rWhere, std::string_view rReason)
    : FormatError(Located(rWhere, rReason)) {}

DataNode DataNode::Scalar(std::string rText, SourceLocation rWhere) {
    return {Form::Scalar, std::move(rWhere), {}, std::move(rText), {}};
}

DataNode DataNode::List(std::vector<DataNode> rItems, SourceLocation rWhere) {
    return {Form::List, std::move(rWhere), {}, {}, std::move(rItems)};
}

DataNode DataNode::Numbers(std::initializer_list<double> rNumbers, const SourceLocation& rWhere) {
    DataNode list = List({}, rWhere);
    // Narrowing to float first keeps the text short: a float 0.1 widened to double would otherwise
    // print its extra digits.
    for (const double number : rNumbers)
        list.Items.push_back(Scalar(fmt::format("{0}", static_cast<float>(number)), rWhere));
    return list;
}

DataNode DataNode::Map(SourceLocation rWhere) {
    return {Form::Map, std::move(rWhere), {}, {}, {}};
}

const std::string& DataNode::AsText() const {
    if (!IsScalar())
        FailExpecting(*this, "a text");
    return Text;
}

bool DataNode::AsFlag() const {
    // Lists and maps carry no text, so they fail here without a check of their form.
    if (Text != "true" && Text != "false")
        FailExpecting(*this, "true or false");
    return Text == "true";
}

long long DataNode::AsInteger() const {
    return Parse<long long>(*this, "a whole number");
}

double DataNode::AsNumber() const {
    return Parse<double>(*this, "a number");
}

std::vector<float> DataNode::AsFloats(std::size_t nFewest, std::size_t nMost) const {
    // Unlike AsList, this refuses a null node even when nFewest is 0.
    if (!IsList() || Items.size() < nFewest || Items.size() > nMost)
        FailExpecting(*this, nFewest == nMost ? fmt::format("a list of {0} numbers", nMost)
                                              : fmt::format("a list of {0} to {1} numbers", nFewest, nMost));
    std::vector<float> numbers;
    numbers.reserve(Items.size());
    for (const DataNode& item : Items)
        numbers.push_back(item.AsFloat());
    return numbers;
}

const std::vector<DataNode>& DataNode::AsList() const {
    // A null node passes as an empty list, so a key with nothing after it is accepted.
    if (!IsList() && !IsNull())
        FailExpecting(*this, "a list");
    return Items;
}

const std::vector<DataNode>& DataNode::AsMap() const {
    if (!IsMap() && !IsNull())
        FailExpecting(*this, "a map");
    return Items;
}

const DataNode* DataNode::Find(std::string_view rKey) const {
    // If a key occurs twice, the first one is found. A scalar or a list fails in AsMap instead of
    // giving null.
    const auto found = std::ranges::find(AsMap(), rKey, &DataNode::Key);
    return found == Items.end() ? nullptr : &*found;
}

DataNode* DataNode::Find(std::string_view rKey) {
    // Casting const away is allowed because this overload is called on a node that is not const
    // itself.
    return const_cast<DataNode*>(std::as_const(*this).Find(rKey));
}

const DataNode& DataNode::At(std::string_view rKey) const {
    const DataNode* item = Find(rKey);
    if (!item)
        Fail(fmt::format("'{0}' is missing", rKey));
    return *item;
}

double DataNode::NumberOr(std::string_view rKey, double fDefault) const {
    const DataNode* item = Find(rKey);
    return item ? item->AsNumber() : fDefault;
}

void DataNode::AllowKeys(std::initializer_list<std::string_view> rKeys) const {
    for (const DataNode& item : AsMap())
        if (std::ranges::find(rKeys, item.Key) == rKeys.end())
            item.Fail(fmt::format("unknown key '{0}' (known: {1})", item.Key, fmt::join(rKeys, ", ")));
}

DataNode& DataNode::Set(std::string rKey, DataNode rValue) {
    // Must come before Kind is set: it makes a scalar or a list fail unchanged, while a null node
    // goes on to become a map.
    DataNode* present = Find(rKey);
    Kind = Form::Map;
    rValue.Key = std::move(rKey);
    // A present key is replaced in its old place, a new one goes to the end. The reference
    // returned holds until the next change to Items, which may move the entries.
    return present ? *present = std::move(rValue) : Items.emplace_back(std::move(rValue));
}

std::optional<DataNode> DataNode::Take(std::string_view rKey) {
    DataNode* present = Find(rKey);
    if (!present)
        return std::nullopt;
    DataNode taken = std::move(*present);
    // The value is moved out first, since erasing shifts the later entries down over it. The
    // pointer's distance from the start of the vector is the entry's index.
    Items.erase(Items.begin() + (present - Items.data()));
    return taken;
}

void DataNode::Fail(std::string_view rReason) const {
    throw ContentError(Where, rReason);
}

} // namespace Orvane
