/*
 * Expands a small template language inside YAML trees: `use` inserts a piece, `repeat` copies a
 * list item, `if` drops a map and "$name" inserts a value. Expand walks the tree with a scope that
 * holds the visible values and the depth of nested uses. An empty result means that the node is
 * left out of its parent. What a user writes beside `use` is expanded in the user's scope first,
 * then laid over the expanded piece, and is not expanded again.
 */
#include "tools/pack/objects/Pieces.h"

#include <functional>
#include <regex>

namespace Orvane::Pack {
namespace {

// Uses may nest 32 deep; the next one is taken for a piece that uses itself without end.
constexpr int DeepestUse = 32;
constexpr long long MostRepetitions = 1000;

/// "$name", "$(name)" or "$$".
const std::regex& Placeholder() {
    // A plain name runs on as far as it can, so "$sizepx" asks for "sizepx"; "$(size)px" is the
    // way to add a suffix.
    static const std::regex form(R"(\$(?:([A-Za-z]\w*)|\((\w+)\)|\$))");
    return form;
}

const DataNode& ValueOf(const std::smatch& rPlaceholder, const DataNode& rUser, const DataNode& rValues) {
    // At most one of the two groups matches and the other is empty, so joining them gives the name
    // in either form.
    const DataNode* value = rValues.Find(rPlaceholder.str(1) + rPlaceholder.str(2));
    if (!value)
        rUser.Fail(fmt::format("unknown parameter '{0}'", rPlaceholder.str()));
    return *value;
}

// With number = 2, "Row $number costs $$5" becomes "Row 2 costs $5". Inserted values go straight
// to `done` and are not searched again, so a "$" in a value stays as it is. A null value inserts
// nothing, and a "$" that starts no placeholder is kept.
std::string Interpolated(std::string rText, const DataNode& rUser, const DataNode& rValues) {
    std::string done;
    for (std::smatch found; rText.find('$') != std::string::npos && std::regex_search(rText, found, Placeholder());
         rText = found.suffix()) {
        done += found.prefix();
        if (found.str() == "$$")
            done += '$';
        else if (const DataNode& value = ValueOf(found, rUser, rValues); !value.IsNull())
            done += value.AsText();
    }
    return done + rText;
}

/// A scalar that is nothing but a placeholder stands for the value itself, whatever its form.
std::optional<DataNode> Substituted(const DataNode& rScalar, const DataNode& rValues) {
    std::smatch whole;
    // "$items" alone may yield a whole list or map, while "$a$b" does not match as a whole and is
    // joined as text. "$$" matches too but names no value, so it is left to Interpolated.
    if (!rScalar.Text.starts_with('$') || rScalar.Text == "$$" || !std::regex_match(rScalar.Text, whole, Placeholder()))
        return DataNode::Scalar(Interpolated(rScalar.Text, rScalar, rValues), rScalar.Where);
    const DataNode& value = ValueOf(whole, rScalar, rValues);
    // A null value removes the node, which lets a piece leave out a key when its parameter is
    // null.
    return value.IsNull() ? std::nullopt : std::optional(value);
}

bool IsTrue(const std::optional<DataNode>& rCondition) {
    // Anything but a missing value, null or "false" counts as true, even "0".
    return rCondition && !rCondition->IsNull() && rCondition->Text != "false";
}

/// The first object at or below this one that passes the test, parents first.
DataNode* FindObject(DataNode& rObject, const std::function<bool(const DataNode&)>& rTest) {
    if (rTest(rObject))
        return &rObject;
    if (DataNode* children = rObject.Find("children"))
        for (DataNode& child : children->Items)
            if (DataNode* found = FindObject(child, rTest))
                return found;
    return nullptr;
}

/// Maps merge key by key, `children` are added, null removes and anything else replaces.
void Merge(DataNode& rBase, const DataNode& rChanges) {
    for (const DataNode& change : rChanges.AsMap()) {
        DataNode* present = rBase.Find(change.Key);
        if (present && change.IsNull())
            rBase.Take(change.Key);
        else if (present && present->IsMap() && change.IsMap())
            Merge(*present, change);
        else if (present && present->IsList() && change.Key == "children")
            present->Items.insert(present->Items.end(), change.AsList().begin(), change.AsList().end());
        else
            rBase.Set(change.Key, change);
    }
}

void ApplyOverrides(DataNode& rRoot, const DataNode& rOverrides) {
    for (const DataNode& changes : rOverrides.AsMap()) {
        // If several objects share the name, only the first one found is changed.
        DataNode* target = FindObject(rRoot, [&](const DataNode& rObject) {
            return rObject.Find("name") && rObject.At("name").Text == changes.Key;
        });
        if (!target)
            changes.Fail(fmt::format("the piece has no object named '{0}'", changes.Key));
        Merge(*target, changes);
    }
}

/// Hands the user's `children` to the piece's slot. The slot stays one only when the user says `slot: true` too.
void FillSlot(DataNode& rRoot, DataNode& rUse) {
    DataNode* slot = FindObject(rRoot, [](const DataNode& rObject) { return rObject.Find("slot") != nullptr; });
    if (!slot)
        return;
    // The mark goes first, so a slot is filled once. With `slot: true` among the changes it comes
    // back, and a piece built around this one can offer the same slot to its own users.
    slot->Take("slot");
    DataNode changes;
    for (const char* key : {"children", "slot"})
        if (std::optional<DataNode> value = rUse.Take(key))
            changes.Set(key, std::move(*value));
    Merge(*slot, changes);
}

DataNode Arguments(const DataNode& rName, DataNode rParameters, const DataNode& rGiven) {
    // Rejecting undeclared names catches a misspelt argument, which would otherwise quietly leave
    // the default in place.
    for (const DataNode& given : rGiven.AsMap())
        if (!rParameters.Find(given.Key))
            given.Fail(fmt::format("the piece '{0}' has no parameter '{1}'", rName.Text, given.Key));
    for (DataNode& parameter : rParameters.Items) {
        // A literal null counts as given and replaces the default. An argument such as "$icon"
        // whose value is null was already dropped during expansion, so there the default applies.
        if (const DataNode* given = rGiven.Find(parameter.Key))
            parameter = *given;
        else if (parameter.Text == "required")
            rName.Fail(fmt::format("the piece '{0}' needs the parameter '{1}'", rName.Text, parameter.Key));
    }
    return rParameters;
}

} // namespace

void Pieces::Add(const DataNode& rFile) {
    // A name may be defined once over all files; the message names the file that already has it.
    for (const DataNode& piece : rFile.AsMap())
        if (const auto [entry, isNew] = mPieces.try_emplace(piece.Key, piece); !isNew)
            piece.Fail(fmt::format("the piece '{0}' is also in {1}", piece.Key, entry->second.Where.File));
}

DataNode Pieces::Expand(const DataNode& rSource) const {
    // If a false `if` removes the whole document, an empty map takes its place.
    return Expand(rSource, {}).value_or(DataNode::Map(rSource.Where));
}

std::optional<DataNode> Pieces::Expand(const DataNode& rSource, const Scope& rScope) const {
    switch (rSource.Kind) {
    case DataNode::Form::Scalar: return Substituted(rSource, rScope.Values);
    case DataNode::Form::List: return ExpandList(rSource, rScope);
    case DataNode::Form::Map: return ExpandMap(rSource, rScope);
    // A literal null is kept, unlike a placeholder whose value is null, so that Merge can still
    // read it as a removal.
    default: return rSource;
    }
}

DataNode Pieces::ExpandList(const DataNode& rSource, const Scope& rScope) const {
    DataNode list = DataNode::List({}, rSource.Where);
    // Copied because `repeat` is taken out before the item is expanded. An `if` stays in and is
    // tested for each copy, so it can depend on "$index".
    for (DataNode item : rSource.Items) {
        const std::optional<DataNode> count = item.IsMap() ? item.Take("repeat") : std::nullopt;
        for (const Scope& scope : count ? Repetitions(*count, rScope) : std::vector{rScope})
            if (std::optional<DataNode> expanded = Expand(item, scope))
                list.Items.push_back(std::move(*expanded));
    }
    return list;
}

// A count of 3 gives index 0, 1, 2 and number 1, 2, 3. A list gives one scope per element, with
// the element as "item". Each scope starts as a copy of the outer one, so outer values stay
// visible unless an inner repeat sets the same name.
std::vector<Pieces::Scope> Pieces::Repetitions(const DataNode& rCount, const Scope& rScope) const {
    const DataNode over = Expand(rCount, rScope).value_or(DataNode::List());
    const long long count = over.IsList() ? std::ssize(over.Items) : over.AsInteger();
    // Checked before the cast below, which would turn a negative count into a huge size.
    if (count < 0 || count > MostRepetitions)
        rCount.Fail(fmt::format("'repeat' takes 0 to {0}", MostRepetitions));
    std::vector<Scope> scopes(static_cast<std::size_t>(count), rScope);
    for (std::size_t index = 0; index < scopes.size(); ++index) {
        DataNode& values = scopes[index].Values;
        values.Set("index", DataNode::Scalar(std::to_string(index), rCount.Where));
        values.Set("number", DataNode::Scalar(std::to_string(index + 1), rCount.Where));
        if (!over.IsList())
            continue;
        values.Set("item", over.Items[index]);
        // The keys of a map element become values of their own, and being set last they win over
        // "index", "number" and "item".
        if (over.Items[index].IsMap())
            for (const DataNode& value : over.Items[index].Items)
                values.Set(value.Key, value);
    }
    return scopes;
}

std::optional<DataNode> Pieces::ExpandMap(const DataNode& rSource, const Scope& rScope) const {
    // Tested before anything else is expanded, so a dropped map may contain placeholders without a
    // value. It also lets a piece that uses itself come to an end.
    if (const DataNode* condition = rSource.Find("if"); condition && !IsTrue(Expand(*condition, rScope)))
        return std::nullopt;
    DataNode map = DataNode::Map(rSource.Where);
    for (const DataNode& item : rSource.Items)
        if (std::optional<DataNode> expanded = Expand(item, rScope); expanded && item.Key != "if")
            map.Set(Interpolated(item.Key, item, rScope.Values), std::move(*expanded));
    const std::optional<DataNode> name = map.Take("use");
    return name ? Instantiate(*name, std::move(map), rScope.Depth + 1) : map;
}

std::optional<DataNode> Pieces::Instantiate(const DataNode& rName, DataNode rUse, int nDepth) const {
    const auto found = mPieces.find(rName.AsText());
    if (found == mPieces.end())
        rName.Fail(fmt::format("unknown piece '{0}'", rName.Text));
    if (nDepth > DeepestUse)
        rName.Fail(fmt::format("the piece '{0}' uses itself", rName.Text));

    // A copy, because `params` is taken out and the stored piece must stay whole for its next use.
    DataNode body = found->second;
    const DataNode parameters = body.IsMap() ? body.Take("params").value_or(DataNode()) : DataNode();
    // The scope holds only the piece's own parameters. Values of the user, such as "$index" of a
    // surrounding repeat, must be passed through `with`.
    const Scope scope{Arguments(rName, parameters, rUse.Take("with").value_or(DataNode())), nDepth};
    std::optional<DataNode> piece = Expand(body, scope);
    // A piece that is a plain value or a list is returned as it is, provided that the user wrote
    // nothing else beside it.
    if (piece && (piece->IsMap() || !rUse.Items.empty())) {
        // The order matters: overrides look up names before the user's children join the piece, so
        // they reach only the piece's own objects. The keys still left are merged last and win at
        // the root.
        ApplyOverrides(*piece, rUse.Take("override").value_or(DataNode()));
        FillSlot(*piece, rUse);
        Merge(*piece, rUse);
    }
    return piece;
}

} // namespace Orvane::Pack
