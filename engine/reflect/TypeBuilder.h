/*
 * Turns member pointers, functions and constructors into type-erased closures kept in a Type. An
 * operation for a member first appends a blank Member through Add, then has its closures filled
 * in, by Data and Writable for stored values and by Callable for methods. The closures get their
 * owner as a bare address that Cast turns back into a T, so it must be that of the T part, as
 * Member::AddressIn supplies it. Calls and constructors both unpack their arguments in Call.
 */
#pragma once

#include "engine/reflect/Value.h"

#include <functional>

namespace Orvane {

/// Registers the members of T, in order. A class offers `static void Describe(TypeBuilder<T>&)`; every operation
/// takes any markers after its own arguments.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& rType) : mType(rType) {}

    // Marks the type itself, not a member. The fold adds from left to right, so Markers::Find
    // returns the earliest of several markers of one type.
    template <class... TMarkers>
    TypeBuilder& Mark(TMarkers... rMarkers) {
        (mType.Markers.Add(std::move(rMarkers)), ...);
        return *this;
    }

    // TOwner is deduced apart from T because a pointer to an inherited member names the base that
    // declares it, even when written with the derived class.
    template <class TData, class TOwner, class... TMarkers>
    TypeBuilder& Field(const char* rName, TData TOwner::*rData, TMarkers... rMarkers) {
        return Data(Add(MemberKind::Field, rName, {rMarkers...}), rData);
    }

    /// A property kept in a data member, which may be a PropertyCell.
    template <class TData, class TOwner, class... TMarkers>
    requires std::is_object_v<TData> TypeBuilder& Property(const char* rName, TData TOwner::*rData,
                                                           TMarkers... rMarkers) {
        return Data(Add(MemberKind::Property, rName, {rMarkers...}), rData);
    }

    /// A property with a getter and a setter.
    template <class TGetter, class TSetter, class... TMarkers>
    requires(!std::is_member_object_pointer_v<TGetter>) TypeBuilder& Property(const char* rName, TGetter rGetter,
                                                                              TSetter rSetter, TMarkers... rMarkers) {
        using Held = std::remove_cvref_t<std::invoke_result_t<TGetter, T&>>;
        // ReadOnly appends the member complete with its getter, so back() is that member and lacks
        // just the setter.
        ReadOnly(rName, rGetter, rMarkers...);
        // The setter takes its value as the type the getter returns, without const and reference:
        // a getter returning const std::string& means that a std::string must be passed.
        mType.OwnMembers.back().mSet = [rSetter](void* rOwner, const Value& rValue) {
            std::invoke(rSetter, Cast(rOwner), rValue.As<Held>());
        };
        return *this;
    }

    /// A property with only a getter.
    template <class TGetter, class... TMarkers>
    TypeBuilder& ReadOnly(const char* rName, TGetter rGetter, TMarkers... rMarkers) {
        Member& member = Add(MemberKind::Property, rName, {rMarkers...});
        member.ValueType = &TypeOf<std::remove_cvref_t<std::invoke_result_t<TGetter, T&>>>();
        member.mGet = [rGetter](void* rOwner) { return Value(std::invoke(rGetter, Cast(rOwner))); };
        return *this;
    }

    /// A field or property of the class itself, read through a function.
    template <class TResult, class... TMarkers>
    TypeBuilder& Static(MemberKind nKind, const char* rName, TResult (*rGetter)(), TMarkers... rMarkers) {
        Member& member = Add(nKind, rName, {rMarkers...});
        // Makes Member::AddressIn pass null, which the getter ignores. No setter is stored, so
        // CanWrite stays false.
        member.IsStatic = true;
        member.ValueType = &TypeOf<std::remove_cvref_t<TResult>>();
        member.mGet = [rGetter](void*) { return Value(rGetter()); };
        return *this;
    }

    template <class TResult, class TOwner, class... TArgs, class... TMarkers>
    TypeBuilder& Method(const char* rName, TResult (TOwner::*rMethod)(TArgs...), TMarkers... rMarkers) {
        return Callable<TResult, TArgs...>(Add(MemberKind::Method, rName, {rMarkers...}), rMethod);
    }

    // Constness is part of a member function's type, so const methods need an overload of their
    // own.
    template <class TResult, class TOwner, class... TArgs, class... TMarkers>
    TypeBuilder& Method(const char* rName, TResult (TOwner::*rMethod)(TArgs...) const, TMarkers... rMarkers) {
        return Callable<TResult, TArgs...>(Add(MemberKind::Method, rName, {rMarkers...}), rMethod);
    }

    // Takes static member functions and free functions, which Callable registers as static
    // members.
    template <class TResult, class... TArgs, class... TMarkers>
    TypeBuilder& Method(const char* rName, TResult (*rFunction)(TArgs...), TMarkers... rMarkers) {
        return Callable<TResult, TArgs...>(Add(MemberKind::Method, rName, {rMarkers...}), rFunction);
    }

    template <class TOwner, class... TArgs, class... TMarkers>
    TypeBuilder& Event(const char* rName, Orvane::Event<TArgs...> TOwner::*rEvent, TMarkers... rMarkers) {
        Member& member = Add(MemberKind::Event, rName, {rMarkers...});
        member.Parameters = {&TypeOf<TArgs>()...};
        member.mEvent = [rEvent](void* rOwner) {
            // The pointer shares ownership of the whole object but points at the event inside it.
            // T must therefore derive from Object, and the object must already be held by a shared
            // pointer, or shared_from_this throws.
            return Erase(Ptr<Orvane::Event<TArgs...>>(Cast(rOwner).shared_from_this(), &(Cast(rOwner).*rEvent)));
        };
        return *this;
    }

    /// A public constructor. The one without parameters is registered by itself.
    template <class... TArgs>
    TypeBuilder& Constructor() {
        return Factory<TArgs...>(&Make<TArgs...>, true);
    }

    /// A constructor that only the class can call: `rType.Factory(+[] { return Ptr<T>(new T); })`.
    template <class... TArgs, class TResult>
    TypeBuilder& Factory(TResult (*rFactory)(TArgs...), bool bIsPublic = false) {
        // Nothing counts the arguments here, so whoever calls Make must pass one per parameter.
        const auto make = [rFactory](std::span<const Value> rArguments) {
            return Call<TArgs...>(rFactory, rArguments, std::index_sequence_for<TArgs...>());
        };
        // Parameters are listed without const and reference, so a constructor taking const
        // std::string& is found by looking for std::string.
        mType.Constructors.push_back({{&TypeOf<std::remove_cvref_t<TArgs>>()...}, make, bIsPublic});
        return *this;
    }

private:
    // A cast from void* adjusts nothing, so the address of another base or of the derived object
    // would be misread. Closures of static members get null and must not come here.
    static T& Cast(void* rOwner) { return *static_cast<T*>(rOwner); }

    // Objects are made shared, which shared_from_this relies on; plain records are returned by
    // value.
    template <class... TArgs>
    static auto Make(TArgs... rArgs) {
        if constexpr (ObjectType<T>)
            return std::make_shared<T>(std::move(rArgs)...);
        else
            return T(std::move(rArgs)...);
    }

    // The arguments are first copied into a tuple of plain types, to which reference parameters
    // then bind. For (int, const std::string&) Index runs over 0 and 1 and the tuple holds an int
    // and a std::string. What a function writes to a reference parameter is lost with the tuple.
    template <class... TArgs, class TFunction, size_t... Index>
    static Value Call(const TFunction& rFunction, [[maybe_unused]] std::span<const Value> rArguments,
                      std::index_sequence<Index...>) {
        std::tuple<std::remove_cvref_t<TArgs>...> values{
            rArguments[Index].template As<std::remove_cvref_t<TArgs>>()...};
        if constexpr (std::is_void_v<decltype(std::apply(rFunction, values))>) {
            std::apply(rFunction, values);
            return {};
        } else {
            return Value(std::apply(rFunction, values));
        }
    }

    template <class... TArgs>
    static AnyEvent Erase(const Ptr<Orvane::Event<TArgs...>>& rEvent) {
        AnyEvent erased;
        // Holding the event weakly keeps a stored AnyEvent from prolonging the object's life. Once
        // the object is gone, nothing is added and the id is 0.
        erased.AddListener = [weak = std::weak_ptr(rEvent)](AnyEvent::Listener rListener) -> ListenerId {
            const auto event = weak.lock();
            return event ? event->AddListener([rListener](const TArgs&... rArgs) { rListener({Value(rArgs)...}); }) : 0;
        };
        erased.RemoveListener = [weak = std::weak_ptr(rEvent)](ListenerId nId) {
            if (const auto event = weak.lock())
                event->RemoveListener(nId);
        };
        return erased;
    }

    Member& Add(MemberKind nKind, const char* rName, std::vector<std::any> rMarkers) {
        // OwnMembers is a list, so this reference and pointers to earlier members stay valid as
        // more are added.
        Member& member = mType.OwnMembers.emplace_back();
        member.Kind = nKind;
        member.Name = rName;
        // This is the builder's own type even for a member declared in a base, because the
        // closures expect the address of a T.
        member.DeclaringType = &mType;
        member.Markers = Markers(std::move(rMarkers));
        return member;
    }

    template <class TData, class TOwner>
    TypeBuilder& Data(Member& rMember, TData TOwner::*rData) {
        // A cell is registered as the value it wraps: reads go through its Get() and writes
        // through its assignment, so it can notice them. Its own address is available through
        // mCell alone, which stays empty for plain data.
        if constexpr (std::is_base_of_v<PropertyCell, TData>) {
            Writable<typename TData::ValueType>(rMember, rData);
            rMember.mGet = [rData](void* rOwner) { return Value((Cast(rOwner).*rData).Get()); };
            rMember.mCell = [rData](void* rOwner) -> PropertyCell* { return &(Cast(rOwner).*rData); };
        } else {
            Writable<TData>(rMember, rData);
            rMember.mGet = [rData](void* rOwner) { return Value(Cast(rOwner).*rData); };
        }
        return *this;
    }

    template <class THeld, class TPointer>
    static void Writable(Member& rMember, TPointer rData) {
        // ValueType and the setter use the same THeld, so what the member reports is exactly what
        // it accepts.
        rMember.ValueType = &TypeOf<THeld>();
        rMember.mSet = [rData](void* rOwner, const Value& rValue) { Cast(rOwner).*rData = rValue.As<THeld>(); };
    }

    template <class TResult, class... TArgs, class TFunction>
    TypeBuilder& Callable(Member& rMember, TFunction rFunction) {
        // Anything but a pointer to a member function is called without an owner.
        constexpr bool IsStatic = !std::is_member_function_pointer_v<TFunction>;
        // For void, ValueType stays null and Call returns an empty Value.
        if constexpr (!std::is_void_v<TResult>)
            rMember.ValueType = &TypeOf<std::remove_cvref_t<TResult>>();
        rMember.IsStatic = IsStatic;
        rMember.Parameters = {&TypeOf<std::remove_cvref_t<TArgs>>()...};
        // For an instance method, bind_front fixes the owner as the first argument, so Call deals
        // with the declared parameters alone in both cases.
        rMember.mInvoke = [rFunction]([[maybe_unused]] void* rOwner, std::span<const Value> rArguments) {
            constexpr std::index_sequence_for<TArgs...> indices;
            if constexpr (IsStatic)
                return Call<TArgs...>(rFunction, rArguments, indices);
            else
                return Call<TArgs...>(std::bind_front(rFunction, &Cast(rOwner)), rArguments, indices);
        };
        return *this;
    }

    // No closure captures the builder or this reference, so the builder may go once registration
    // is done.
    Type& mType;
};

} // namespace Orvane
