#pragma once

#include "ui/binding/BindingOrder.h"
#include "ui/binding/VelumEventWatcher.h"

namespace Orvane::UI {

/// Has an event of a component on its object call a method of the screen's controller.
class EventBinding : public Component {
public:
    static void Describe(TypeBuilder<EventBinding>& rType);

    void InitEventWatcher(EventAction rAction);
    /// Also run when the controller disconnects, and before a cell is filled again.
    void OnDestroy() override { mVelumEventWatcher.Dispose(); }
    int ExecutionOrder() const override { return BindingOrder::Binding; }

    /// For the packer: lists the valid paths, and gives an empty path the first of them.
    void GetPaths();

    /// In a cell template: hooked on every fill, and the method also receives the item's index.
    bool IsListTemplate = false;
    std::string ViewEvent;
    std::string ViewModelMethod;
    std::vector<std::string> ViewEvents;
    std::vector<std::string> ViewModelMethods;

private:
    VelumEventWatcher mVelumEventWatcher;
};

} // namespace Orvane::UI
