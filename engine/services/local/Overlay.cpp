/*
 * Clones a built-in template under the first canvas that Canvas::All() gives, and leaves
 * destroying the clone to the caller.
 */
#include "engine/services/local/Overlay.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"

namespace Orvane {

Handle<SceneObject> OpenOverlay(const std::string& rBuiltinPath) {
    const Ptr<Template> source = Assets::Builtin<Template>(rBuiltinPath);
    const std::vector<Handle<Canvas>> canvases = Canvas::All();
    // Both are checked before anything is cloned, since front() on an empty list is undefined.
    if (!source || canvases.empty())
        throw InvalidOperationError("Showing '{0}' takes that built-in template and a canvas.", rBuiltinPath);
    Handle<SceneObject> overlay = source->Root()->Clone(canvases.front()->Owner());
    overlay->SetName(source->Name());
    return overlay;
}

} // namespace Orvane
