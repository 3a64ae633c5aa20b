#pragma once

#include "engine/reflect/Traits.h"

namespace Orvane {

/// A value of any type, or none. An Object is held by pointer, whether it came as a Ptr or as a Handle, and an empty
/// one of those is none; everything else is held by copy.
class Value {
public:
    Value() = default;
    explicit Value(std::nullptr_t) {}
    explicit Value(const char* rText);
    explicit Value(std::string_view rText);

    template <class T>
    requires(!std::is_same_v<T, Value>) explicit Value(T rValue) {
        static_assert(!ObjectType<T>, "An Object is passed by Ptr or Handle.");
        if constexpr (ReferenceType<T>) {
            mObject = ReferenceTraits<T>::ToObject(rValue);
        } else {
            mData = std::move(rValue);
            mType = &TypeOf<T>();
        }
    }

    bool IsNone() const { return !mObject && !mType; }
    /// The type of what it holds (an Object's own run-time type); throws NullError for none.
    const Type& GetType() const;
    /// The Object it holds, or null.
    const Ptr<Object>& AsObject() const { return mObject; }
    /// What it holds, for reaching its members; throws NullError for none.
    Instance AsInstance();

    template <class T>
    bool Is() const {
        if constexpr (ReferenceType<T>)
            return dynamic_cast<typename ReferenceTraits<T>::Target*>(mObject.get()) != nullptr;
        else
            return std::any_cast<T>(&mData) != nullptr;
    }

    /// What it holds, unconverted. None gives the type's default; another type throws TypeError.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, Value>) {
            return *this;
        } else {
            if (IsNone())
                return T{};
            if (!Is<T>())
                ThrowMismatch(TypeOf<T>());
            if constexpr (ReferenceType<T>)
                return ReferenceTraits<T>::FromTarget(
                    std::dynamic_pointer_cast<typename ReferenceTraits<T>::Target>(mObject));
            else
                return *std::any_cast<T>(&mData);
        }
    }

private:
    [[noreturn]] void ThrowMismatch(const Type& rWanted) const;

    Ptr<Object> mObject;
    std::any mData;
    const Type* mType = nullptr;
};

} // namespace Orvane

#include "engine/reflect/TypeOf.h"
