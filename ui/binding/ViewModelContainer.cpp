/*
 * Gathers what the packer needs from a view template and checks that the view model keys are
 * distinct. The check reads the gathered list, so gathering comes first.
 */
#include "ui/binding/ViewModelContainer.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/binding/DataBindingTypeResolve.h"

#include <set>

namespace Orvane::UI {

void ViewModelContainer::Describe(TypeBuilder<ViewModelContainer>& rType) {
    rType.Field("ViewModelClass", &ViewModelContainer::ViewModelClass)
        .Field("ViewModels", &ViewModelContainer::ViewModels)
        .Field("EventBindings", &ViewModelContainer::EventBindings);
}

void ViewModelContainer::GetAllViewModelDataSources() {
    // Inactive objects count too, so hidden parts of the template keep their sources and bindings.
    ViewModels = Owner()->GetComponentsInChildren<ViewModelDataSource>(Include::Inactive);
    EventBindings = Owner()->GetComponentsInChildren<EventBinding>(Include::Inactive);
    ViewModelClasses = DataBindingTypeResolve::GetAllViews();
}

bool ViewModelContainer::IsViewModelKeyRepeated() const {
    std::set<std::string> keys;
    for (const Handle<ViewModelDataSource>& source : ViewModels)
        keys.insert(source->Key);
    // A set drops duplicates: keys "a", "b", "a" leave 2 for 3 sources, hence repeated. Two empty
    // keys also count as a repeat; an empty list does not.
    return keys.size() < ViewModels.size();
}

} // namespace Orvane::UI
