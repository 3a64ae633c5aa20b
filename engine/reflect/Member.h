#pragma once

#include "engine/base/Event.h"
#include "engine/reflect/Instance.h"
#include "engine/reflect/Markers.h"

#include <span>
#include <string>

namespace Orvane {

class Value;

/// Base of a data member that stands for the value it wraps, and so can notice assignments. The deriving class names
/// the value's type as `ValueType` and has `Get()` and an assignment from that type.
struct PropertyCell {};

/// One event of one object, whatever its arguments. It does nothing once the object is gone.
struct AnyEvent {
    using Listener = std::function<void(std::vector<Value>)>;

    std::vector<const Type*> ArgumentTypes;
    std::function<ListenerId(Listener)> AddListener;
    std::function<void(ListenerId)> RemoveListener;
};

enum class MemberKind { Field, Property, Method, Event };

/// A registered member of a type. TypeBuilder fills it in; everyone else sees it as const.
class Member {
public:
    MemberKind Kind = MemberKind::Field;
    std::string Name;
    const Type* DeclaringType = nullptr;
    /// What a field or property holds, or a method returns; null for nothing.
    const Type* ValueType = nullptr;
    /// A method's parameters or an event's arguments.
    std::vector<const Type*> Parameters;
    Orvane::Markers Markers;
    bool IsStatic = false;

    bool IsPublic() const { return !Markers.Has<NonPublic>(); }
    bool CanRead() const { return mGet != nullptr; }
    bool CanWrite() const { return mSet != nullptr; }

    Value Get(Instance rOwner) const;
    /// Nothing is converted: a value of another type throws TypeError.
    void Set(Instance rOwner, const Value& rValue) const;
    Value Invoke(Instance rOwner, std::span<const Value> rArguments) const;
    AnyEvent EventOf(Instance rOwner) const;
    /// The wrapper behind a property that is one; otherwise null.
    PropertyCell* CellOf(Instance rOwner) const;

private:
    template <class T>
    friend class TypeBuilder;

    void* AddressIn(Instance rOwner) const;
    void Require(bool bIsPossible, const char* rUse) const;

    std::function<Value(void*)> mGet;
    std::function<void(void*, const Value&)> mSet;
    std::function<Value(void*, std::span<const Value>)> mInvoke;
    std::function<AnyEvent(void*)> mEvent;
    std::function<PropertyCell*(void*)> mCell;
};

} // namespace Orvane
