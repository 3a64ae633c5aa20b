#pragma once

#include <string>

namespace Orvane::Framework {

/// Marks a field that is filled with the VelumObject, or the view model, of that name.
struct GameBindingAttribute {
    explicit GameBindingAttribute(std::string rName = "") : Name(std::move(rName)) {}
    explicit GameBindingAttribute(int nIndex) : Index(nIndex) {}

    std::string Name;
    int Index = 0;
};

} // namespace Orvane::Framework
