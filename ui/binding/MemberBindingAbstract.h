#pragma once

#include "engine/scene/Component.h"
#include "ui/binding/BindingOrder.h"
#include "ui/binding/DataBindingProperty.h"
#include "ui/binding/DataBindingPropertyWatcher.h"

namespace Orvane::UI {

/// Ties a property of a component on its object to a property of a view model. The screen's controller connects it.
class MemberBindingAbstract : public Component {
public:
    static void Describe(TypeBuilder<MemberBindingAbstract>& rType);

    void SyncFromViewModel() const;
    void SyncFromView() const;
    /// Also run when the controller disconnects.
    void OnDestroy() override { ViewModelPropertyWatcher.reset(); }
    int ExecutionOrder() const override { return BindingOrder::Binding; }

    /// For the packer: lists the valid paths, and gives an empty path the first of them.
    virtual void GetPaths();
    virtual bool IsHideViewPath() const { return false; }

    /// In a cell template: connected on every fill, to the cell's item.
    bool IsListTemplate = false;
    std::string ViewPath;
    std::string ViewModelPath;
    std::optional<DataBindingProperty> ViewProp;
    std::optional<DataBindingProperty> ViewModelProp;
    std::optional<DataBindingPropertyWatcher> ViewModelPropertyWatcher;
    std::vector<std::string> ViewPaths;
    std::vector<std::string> ModelPaths;

protected:
    MemberBindingAbstract() = default;
};

/// The view follows the view model.
class MemberBindingOneWay : public MemberBindingAbstract {};

} // namespace Orvane::UI
