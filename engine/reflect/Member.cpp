/*
 * Runs the closures a member was registered with. Reading, writing, calling and listening first
 * check that the closure exists, then pass it the address of the declaring type's part of the
 * owner.
 */
#include "engine/reflect/Member.h"

#include "engine/base/Errors.h"
#include "engine/reflect/Value.h"

namespace Orvane {

Value Member::Get(Instance rOwner) const {
    Require(CanRead(), "read");
    return mGet(AddressIn(rOwner));
}

void Member::Set(Instance rOwner, const Value& rValue) const {
    Require(CanWrite(), "written");
    mSet(AddressIn(rOwner), rValue);
}

Value Member::Invoke(Instance rOwner, std::span<const Value> rArguments) const {
    Require(mInvoke != nullptr, "called");
    // The closure indexes the arguments without counting them, so a mismatch must stop here.
    if (rArguments.size() != Parameters.size())
        throw ArgumentError("{0}.{1} takes {2} arguments, not {3}.", DeclaringType->FullName, Name, Parameters.size(),
                            rArguments.size());
    return mInvoke(AddressIn(rOwner), rArguments);
}

AnyEvent Member::EventOf(Instance rOwner) const {
    Require(mEvent != nullptr, "listened to");
    AnyEvent event = mEvent(AddressIn(rOwner));
    // The closure leaves the argument types empty.
    event.ArgumentTypes = Parameters;
    return event;
}

PropertyCell* Member::CellOf(Instance rOwner) const {
    return mCell ? mCell(AddressIn(rOwner)) : nullptr;
}

void* Member::AddressIn(Instance rOwner) const {
    // A static member ignores its owner, so an empty Instance will do.
    return IsStatic ? nullptr : rOwner.AddressAs(*DeclaringType);
}

void Member::Require(bool bIsPossible, const char* rUse) const {
    if (!bIsPossible)
        throw InvalidOperationError("{0}.{1} cannot be {2}.", DeclaringType->FullName, Name, rUse);
}

} // namespace Orvane
