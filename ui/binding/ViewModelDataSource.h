#pragma once

#include "engine/scene/Component.h"
#include "ui/binding/BindingOrder.h"

namespace Orvane::UI {

/// Declares one view model of a screen.
class ViewModelDataSource : public Component {
public:
    static void Describe(TypeBuilder<ViewModelDataSource>& rType);

    int ExecutionOrder() const override { return BindingOrder::DataSource; }

    // For the packer.
    bool IsKeyNull() const { return Key.empty(); }
    void GetPaths();

    /// What paths and the controller's marked field call it.
    std::string Key;
    /// The full name of its type.
    std::string ViewModelPath;
    std::vector<std::string> ViewModelClasses;
};

} // namespace Orvane::UI
