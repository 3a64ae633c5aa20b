#pragma once

#include "engine/scene/SceneObject.h"

/// Components of an object that may be missing, in which case both give an empty handle.
namespace Orvane::Core::ObjectExpand {

/// Adds the component when the object has none.
template <class T>
Handle<T> ReceiveComponent(const Handle<SceneObject>& rGo) {
    return rGo ? rGo->GetOrAddComponent<T>() : nullptr;
}

template <class T>
Handle<T> SafeGetComponent(const Handle<SceneObject>& rGo) {
    return rGo ? rGo->GetComponent<T>() : nullptr;
}

} // namespace Orvane::Core::ObjectExpand
