/*
 * Works out what a touch would reach at this moment. Objects are located by their window
 * rectangle, turned into a screen point, and put to the event system's own hit test, so the
 * answers hold only until the next frame.
 */
#include "tests/game/monkey/Reach.h"

#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/pointer/EventSystem.h"
#include "tools/drive/Inspection.h"
#include "ui/view/ViewManager.h"

namespace Game::Testing::Reach {
namespace {

bool IsUncovered(const Handle<SceneObject>& rObject) {
    const std::optional<Vec2> middle = rObject ? MiddleOf(*rObject) : std::nullopt;
    if (!middle)
        return false;
    Handle<SceneObject> hit = EventSystem::HitTest(*middle).Target;
    // The hit may be a part of the object, such as a label on a button, so its parents are tried
    // too. Only the middle counts: an object covered elsewhere still passes.
    while (hit && hit != rObject)
        hit = hit->Parent();
    return static_cast<bool>(hit);
}

} // namespace

std::optional<Vec2> MiddleOf(const SceneObject& rObject) {
    const std::optional<Rect> rect = Drive::WindowRect(rObject);
    if (!rect || !Rect{Vec2(1), Screen::Size() - 2.0f}.Contains(rect->Center()))
        return std::nullopt;
    return Screen::FlipY(rect->Center());
}

std::vector<Handle<SceneObject>> Controls() {
    std::vector<Handle<SceneObject>> objects;
    // An object with two controls is listed twice.
    for (const Ptr<SceneObject>& root : Scene::Current().Roots())
        for (const Handle<Control>& control : root->GetComponentsInChildren<Control>())
            if (control->IsActiveAndEnabled() && IsUncovered(control->Owner()))
                objects.push_back(control->Owner());
    return objects;
}

bool IsMainPanelFree() {
    const Scene& scene = Scene::Current();
    // The gold display stands for the whole panel: if it is missing or covered by anything else,
    // the panel isn't free.
    return Core::ViewManager::Instance().PopupRoot->ChildCount() == 0 && !scene.Find("Tutorial/Mask") &&
           IsUncovered(scene.Find("MainPanel/TopPanel/Gold"));
}

} // namespace Game::Testing::Reach
