#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/binding/BindableEvent.h"
#include "ui/binding/BindableMember.h"
#include "ui/binding/DataBindingProperty.h"

#include <optional>

/// Resolves the view's side of binding paths, and lists the valid paths for the packer.
namespace Orvane::UI::DataBindingTypeResolve {

using Members = std::vector<BindableMember>;
using Texts = std::vector<std::string>;

/// From "Component.Type/Property : type"; none, and no message, when the object has no such property.
std::optional<DataBindingProperty> MakeViewDataBindingProperty(const Handle<SceneObject>& rGo, std::string_view rPath);

std::vector<BindableEvent> GetBindableEvents(const Handle<Component>& rComponent);
std::vector<BindableEvent> GetBindableEvents(const Handle<SceneObject>& rGo);
/// Logs an error when the component has no event of that name.
std::optional<BindableEvent> GetBoundEvent(std::string_view rEventName, const Handle<Component>& rComponent);
/// From "Component.Type/Event".
std::optional<BindableEvent> MakeViewDataBindingEvent(const Handle<SceneObject>& rGo, std::string_view rEventPath);

// For the packer only.

/// The component types whose properties are never offered.
const std::vector<const Type*>& ViewComponentBlackList();

Members GetViewProperties(const Handle<SceneObject>& rGo);
Texts GetAllViewPaths(const Handle<SceneObject>& rGo);
Texts GetBindableEventPaths(const Handle<SceneObject>& rGo);

/// The marked properties of exactly that type, of the view models declared on the object or above it; with bIsList, of
/// the item types declared there.
Members GetViewModelProperties(const Handle<SceneObject>& rGo, const Type& rViewPropType, bool bIsList);
Members GetListItemViewModelProperties(const Handle<SceneObject>& rGo, const Type& rViewPropType);
/// The marked properties that hold a list.
Members GetListViewModelProperties(const Handle<SceneObject>& rGo);
Texts GetAllViewModelPaths(const Members& rMembers);
Texts GetListItemAllViewModelPaths(const Members& rMembers);
/// The marked methods of the nearest container's controller.
Texts GetViewModelBindingEvents(const Handle<SceneObject>& rGo);

/// Full names of the types that derive directly from ViewModel and are marked, and directly from ViewController.
Texts GetAllViewModels();
Texts GetAllViews();

/// The item type of a list or of an ObservableList; null for any other type.
const Type* ItemTypeOf(const Type& rListType);
/// Gives an empty path the first of its choices.
void ChooseDefault(std::string& rPath, const Texts& rChoices);

} // namespace Orvane::UI::DataBindingTypeResolve
