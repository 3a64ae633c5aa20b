#pragma once

#include "engine/scene/Component.h"

namespace Orvane::UI {

/// A property that a template's author may bind.
struct BindableMember {
    const std::string& MemberName() const { return Member->Name; }
    std::string_view ViewModelTypeName() const { return ViewModelType->Name(); }
    std::string ToString() const { return fmt::format("{0}.{1}", ViewModelType->FullName, MemberName()); }

    /// The view component, or the data source through which the view model was found.
    Handle<Component> PropOwner;
    const Orvane::Member* Member = nullptr;
    /// The component's type, or the view model's.
    const Type* ViewModelType = nullptr;
};

} // namespace Orvane::UI
