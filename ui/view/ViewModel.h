#pragma once

#include "engine/reflect/Member.h"
#include "ui/GameNamespace.h"
#include "ui/binding/DataBindingAttribute.h"

namespace Game::Core {

/// Base of what a template's bindings show. A property that changes while the view is open is a Notifying; one that is
/// set before the bindings connect, or before a cell is filled, may be a plain member.
class ViewModel : public Object {
public:
    ViewModel() = default;
    ViewModel(ViewModel&&) = delete;

    /// Raised with a property's name after each assignment to it.
    Event<std::string>& PropChangedHandler();
    void PropChanged(const std::string& rPropName) const { mPropChangedHandler.Invoke(rPropName); }

private:
    Event<std::string> mPropChangedHandler;
    bool mArePropertiesLinked = false;
};

/// What a Notifying knows of its place: nothing, until someone first listens to its view model.
class NotifyingBase : public PropertyCell {
public:
    NotifyingBase() = default;
    NotifyingBase(NotifyingBase&&) = delete;

protected:
    void Notify() const {
        if (mOwner)
            mOwner->PropChanged(mProperty->Name);
    }

private:
    friend ViewModel;

    const ViewModel* mOwner = nullptr;
    const Member* mProperty = nullptr;
};

/// A member of a view model that calls PropChanged, with the name it is registered under, on every assignment, also of
/// an equal value.
template <class T>
class Notifying : public NotifyingBase {
public:
    using ValueType = T;

    Notifying() = default;
    explicit Notifying(T rValue) : mValue(std::move(rValue)) {}

    const T& Get() const { return mValue; }
    operator const T&() const { return mValue; }
    /// For a pointer, such as that to a list; throws NullError when it is empty.
    auto* operator->() const { return &Deref(mValue); }

    Notifying& operator=(T rValue) {
        mValue = std::move(rValue);
        Notify();
        return *this;
    }

private:
    T mValue{};
};

} // namespace Game::Core
