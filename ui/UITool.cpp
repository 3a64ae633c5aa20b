#include "ui/UITool.h"

#include "core/util/UtilToolScene.h"
#include "engine/render/Camera.h"

namespace Orvane::UI::UITool {

Handle<SceneObject> AddChildNoScale(const Handle<SceneObject>& rParent, const Handle<SceneObject>& rPrefabGo,
                                    std::string_view rLayerName) {
    if (!rParent || !rPrefabGo)
        return nullptr;
    Handle<SceneObject> child = rPrefabGo->Clone(rParent);
    child->SetName(rPrefabGo->Name());
    SetLayer(child, rLayerName);
    return child;
}

Handle<SceneObject> AddChild(const Handle<SceneObject>& rParent, const Handle<SceneObject>& rPrefabGo,
                             std::string_view rLayerName) {
    Handle<SceneObject> child = AddChildNoScale(rParent, rPrefabGo, rLayerName);
    if (child)
        child->SetLocalScale(Vec3(1));
    return child;
}

void SetLayer(const Handle<SceneObject>& rGo, std::string_view rLayerName) {
    if (rGo)
        Core::UtilTool::SetLayer(rGo, rLayerName, true);
}

void DeleteChildren(const Handle<SceneObject>& rTrans, bool bNeedFilterDeactive) {
    if (!rTrans)
        return;
    const std::vector<Handle<SceneObject>> children = rTrans->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (*child && (!bNeedFilterDeactive || (*child)->IsActiveSelf()))
            (*child)->Destroy();
}

Vec2 ScreenPointToLocalPointInRectangle(const Handle<RectTransform>& rRect, Vec2 rScreenPoint,
                                        const Handle<Camera>& rCamera) {
    return rRect->ScreenToLocal(rScreenPoint, *rCamera);
}

} // namespace Orvane::UI::UITool
