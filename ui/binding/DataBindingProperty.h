#pragma once

#include "engine/reflect/Value.h"

namespace Orvane::UI {

/// One end of a property binding. Values pass unconverted.
struct DataBindingProperty {
    DataBindingProperty(Ptr<Object> rOwner, std::string rName);
    /// Without an owner the creator fills in Property.
    DataBindingProperty(Ptr<Object> rOwner, std::string rKey, std::string rName);

    /// The type's public property of that name, or null.
    static const Member* FindProperty(const Type& rType, std::string_view rName);

    /// Without a property, the first gives none and the second does nothing.
    Value GetValue() const;
    void SetValue(const Value& rValue) const;

    /// The key under which the controller keeps the view model; empty on the view's side.
    std::string PropertyOwnerKey;
    Ptr<Object> PropertyOwner;
    std::string PropertyName;
    const Member* Property = nullptr;
};

} // namespace Orvane::UI
