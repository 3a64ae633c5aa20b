#pragma once

#include "ui/binding/EventBinding.h"
#include "ui/binding/ViewModelDataSource.h"

namespace Orvane::UI {

/// On the root of a view template: names the controller, the view models and the event bindings.
class ViewModelContainer : public Component {
public:
    static void Describe(TypeBuilder<ViewModelContainer>& rType);

    // For the packer.

    /// Fills the three lists from the template.
    void GetAllViewModelDataSources();
    bool IsViewModelClassNull() const { return ViewModelClass.empty(); }
    bool IsViewModelKeyRepeated() const;

    /// The full name of the controller's type.
    std::string ViewModelClass;
    std::vector<Handle<ViewModelDataSource>> ViewModels;
    std::vector<Handle<EventBinding>> EventBindings;
    std::vector<std::string> ViewModelClasses;
};

} // namespace Orvane::UI
