/*
 * Registers the key and type name of a view model declaration with reflection, and lists for the
 * packer the view model types to choose from.
 */
#include "ui/binding/ViewModelDataSource.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/binding/DataBindingTypeResolve.h"

namespace Orvane::UI {

void ViewModelDataSource::Describe(TypeBuilder<ViewModelDataSource>& rType) {
    rType.Field("Key", &ViewModelDataSource::Key).Field("ViewModelPath", &ViewModelDataSource::ViewModelPath);
}

void ViewModelDataSource::GetPaths() {
    ViewModelClasses = DataBindingTypeResolve::GetAllViewModels();
}

} // namespace Orvane::UI
