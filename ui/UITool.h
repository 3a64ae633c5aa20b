#pragma once

#include "engine/ui/RectTransform.h"

/// Placing and clearing interface objects. Nothing happens for a missing object.
namespace Orvane::UI::UITool {

/// A clone under the template's own name, on that layer throughout; empty when the parent or the template is missing.
Handle<SceneObject> AddChildNoScale(const Handle<SceneObject>& rParent, const Handle<SceneObject>& rPrefabGo,
                                    std::string_view rLayerName);
/// The same, with its scale reset to 1.
Handle<SceneObject> AddChild(const Handle<SceneObject>& rParent, const Handle<SceneObject>& rPrefabGo,
                             std::string_view rLayerName);

void SetLayer(const Handle<SceneObject>& rGo, std::string_view rLayerName);
/// Last child first. With the filter, children that are switched off stay.
void DeleteChildren(const Handle<SceneObject>& rTrans, bool bNeedFilterDeactive = false);

Vec2 ScreenPointToLocalPointInRectangle(const Handle<RectTransform>& rRect, Vec2 rScreenPoint,
                                        const Handle<Camera>& rCamera);

} // namespace Orvane::UI::UITool
