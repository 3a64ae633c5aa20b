#pragma once

#include "ui/GameNamespace.h"
#include "ui/binding/DataBindingProperty.h"
#include "ui/binding/EventBinding.h"

#include <optional>

namespace Game::Core {

class ViewController;

/// Resolves the game's side of binding paths: view-model properties and controller methods.
namespace GameDataBindingTypeResolve {

/// By full name; null when there is none.
const Type* FindType(std::string_view rFullName);
/// The key of the view model that this field of a controller receives; none for any other field.
std::optional<std::string> ViewModelKeyOf(const Member& rField);

/// From "Key@ViewModel.Type/Property : type". The caller supplies the owner. A property that the type lacks is not
/// noticed here: the result then reads none and ignores writes.
std::optional<DataBindingProperty> MakeViewModelDataBindingProperty(std::string_view rPath);

/// Both hook the binding's event to the controller's method, and give false when there is no such method.
bool MakeViewModelDataBindingEvent(const Ptr<ViewController>& rController, EventBinding& rBinding);
bool MakeListViewModelDataBindingEvent(const Ptr<ViewController>& rController, EventBinding& rBinding, int nIndex);

} // namespace GameDataBindingTypeResolve
} // namespace Game::Core
