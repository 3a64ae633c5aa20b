/*
 * Reads nodes into values by dispatching on the kind of the wanted type, recursing through lists,
 * maps and classes. Fill and Assign set named members, Construct makes new instances, and
 * ReadReference decides between scene objects, named assets and instances written in place. Errors
 * keep the line of the innermost node that caused them.
 */
#include "engine/assets/ValueReader.h"

#include "engine/assets/ColorText.h"
#include "engine/assets/ObjectReference.h"
#include "engine/assets/PlainValues.h"

namespace Orvane {
namespace {

// Lists only writable members, since Fill refuses the others as if they did not exist.
[[noreturn]] void FailUnknownMember(const DataNode& rItem, const Type& rType) {
    std::vector<std::string> known;
    for (const MemberKind kind : {MemberKind::Field, MemberKind::Property})
        for (const Member* member : rType.Members(kind))
            if (member->CanWrite())
                known.push_back(member->Name);
    rItem.Fail(fmt::format("{0} has no property '{1}' (it has: {2})", rType.Name(), rItem.Key, fmt::join(known, ", ")));
}

/// The constructor that takes the node as its only argument, or null.
const Constructor* ConvertingConstructor(const Type& rType, const DataNode& rSource) {
    // The first fitting constructor wins, so their order matters. A list needs a list parameter, a
    // scalar or null node any other kind, and a map never converts because its keys name members.
    for (const Constructor& constructor : rType.Constructors)
        if (!rSource.IsMap() && constructor.Parameters.size() == 1 &&
            (constructor.Parameters[0]->Kind == TypeKind::List) == rSource.IsList())
            return &constructor;
    return nullptr;
}

} // namespace

void ValueReader::Fill(Instance rTarget, const DataNode& rMembers) const {
    for (const DataNode& item : rMembers.AsMap()) {
        const Member* member = rTarget.GetType().FindData(item.Key);
        if (!member || !member->CanWrite())
            FailUnknownMember(item, rTarget.GetType());
        Assign(rTarget, *member, item);
    }
}

void ValueReader::Assign(Instance rTarget, const Member& rMember, const DataNode& rSource) const {
    // Blame gives a setter's plain exception the line of this item, while a ContentError from a
    // nested read passes through with its own.
    rSource.Blame([&] {
        // A record given in part keeps the rest of what its owner started it with.
        if (rMember.ValueType->Kind == TypeKind::Class && rSource.IsMap() && !rMember.ValueType->OwnMembers.empty()) {
            // The record is fetched, filled and set again, so the change reaches the owner even
            // when Get hands out a copy, and a property's setter sees the finished record.
            Value record = rMember.Get(rTarget);
            Fill(record.AsInstance(), rSource);
            rMember.Set(rTarget, record);
        } else {
            rMember.Set(rTarget, Read(rSource, *rMember.ValueType));
        }
    });
}

Value ValueReader::Read(const DataNode& rSource, const Type& rType) const {
    switch (rType.Kind) {
    case TypeKind::Bool: return Value(rSource.AsFlag());
    case TypeKind::Integer: return PlainValues::ReadInteger(rSource, rType);
    case TypeKind::Real: return &rType == &TypeOf<float>() ? Value(rSource.AsFloat()) : Value(rSource.AsNumber());
    // A key written without a value gives an empty string, where AsText would fail.
    case TypeKind::Text: return Value(rSource.IsNull() ? std::string() : rSource.AsText());
    case TypeKind::Enum: return PlainValues::ReadEnumerator(rSource, rType);
    case TypeKind::List: return ReadList(rSource, rType);
    case TypeKind::Map: return ReadMap(rSource, rType);
    case TypeKind::Class: return ReadClass(rSource, rType);
    // The remaining kinds are taken as references, and ReadReference relies on their Element
    // naming the target type.
    default: return ReadReference(rSource, rType);
    }
}

Value ValueReader::ReadList(const DataNode& rSource, const Type& rType) const {
    std::vector<Value> elements;
    for (const DataNode& item : rSource.AsList())
        elements.push_back(Read(item, *rType.Element));
    return rType.MakeList(elements);
}

Value ValueReader::ReadMap(const DataNode& rSource, const Type& rType) const {
    Type::Entries entries;
    // The key is wrapped as a scalar so that it passes through Read like any value, which allows
    // keys such as integers or enumerators and reports a bad one at the item's line.
    for (const DataNode& item : rSource.AsMap())
        entries.emplace_back(Read(DataNode::Scalar(item.Key, item.Where), *rType.Key), Read(item, *rType.Element));
    return rType.MakeMap(entries);
}

Value ValueReader::ReadClass(const DataNode& rSource, const Type& rType) const {
    // Colour comes first because it alone needs the palette; then geometry has its short forms,
    // and only what neither claims is constructed.
    if (&rType == &TypeOf<Color>())
        return Value(ReadColor(rSource, mPalette));
    const Value geometry = PlainValues::ReadGeometry(rSource, rType);
    return geometry.IsNone() ? Construct(rSource, rType) : geometry;
}

// Tries a one-argument constructor first, then a default instance whose members are set from a map
// by name or from a list by position. A null node without a converting constructor leaves the
// default instance as it is.
Value ValueReader::Construct(const DataNode& rSource, const Type& rType) const {
    if (const Constructor* converting = ConvertingConstructor(rType, rSource)) {
        // Read outside Blame, as its failures already carry a line; only the constructor's own
        // exceptions need one.
        const Value argument = Read(rSource, *converting->Parameters[0]);
        return rSource.Blame([&] { return converting->Make({&argument, 1}); });
    }
    Value made = rSource.Blame([&] { return rType.Construct(); });
    if (!rSource.IsList()) {
        Fill(made.AsInstance(), rSource);
        return made;
    }
    const std::vector<const Member*> members = rType.StoredMembers();
    if (rSource.Items.size() > members.size())
        rSource.Fail(fmt::format("{0} has only {1} members", rType.Name(), members.size()));
    // A shorter list is allowed: two items for a type with three stored members set the first two
    // and leave the third at its default.
    for (std::size_t index = 0; index < rSource.Items.size(); ++index)
        Assign(made.AsInstance(), *members[index], rSource.Items[index]);
    return made;
}

Value ValueReader::ReadReference(const DataNode& rSource, const Type& rType) const {
    const Type& target = *rType.Element;
    if (rSource.IsNull())
        return {};
    // The test runs both ways because a member typed as a base of SceneNode can hold a scene
    // object just as one typed as a class derived from it.
    if (rType.Kind == TypeKind::Handle || target.IsA(TypeOf<SceneNode>()) || TypeOf<SceneNode>().IsA(target)) {
        if (!mOwner)
            rSource.Fail("only a template or a scene can refer to objects");
        return Value(ResolveReference(rSource, *mOwner, target));
    }
    if (rSource.IsScalar() && target.IsA(TypeOf<Asset>()))
        return ReadAsset(rSource, target);
    // Works on a copy, since Take removes the "type" key; left in, Fill would look it up as a
    // member. The key picks a class derived from the target, and without it the target itself is
    // built.
    DataNode members = rSource;
    const std::optional<DataNode> derived = members.IsMap() ? members.Take("type") : std::nullopt;
    return Construct(members, derived ? FindAuthoredType(derived->AsText(), target, *derived) : target);
}

Value ValueReader::ReadAsset(const DataNode& rSource, const Type& rType) const {
    // An asset type that can be made from a single value takes the scalar as that value, so its
    // text is never looked up as an asset name.
    if (ConvertingConstructor(rType, rSource))
        return Construct(rSource, rType);
    const Ptr<Asset> asset = mFindAsset({rSource.Text, &rType});
    if (!asset)
        rSource.Fail(fmt::format("unknown {0} '{1}'", rType.Name(), rSource.Text));
    return Value(asset);
}

} // namespace Orvane
