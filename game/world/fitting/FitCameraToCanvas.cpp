/*
 * Recomputes the camera's orthographic size in every late frame from its pixel height and the
 * canvas's scale.
 */
#include "game/world/fitting/FitCameraToCanvas.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"

namespace Game {

void FitCameraToCanvas::Describe(TypeBuilder<FitCameraToCanvas>& rType) {
    rType.Field("Interface", &FitCameraToCanvas::Interface);
}

void FitCameraToCanvas::OnLateFrame() {
    Camera& camera = *Owner()->GetComponent<Camera>();
    const float pixelsPerWorldUnit = Interface->ScaleFactor() * ReferenceUnitsPerWorldUnit;
    // The size is half the visible height: 1920 pixels at 100 per world unit give 9.6.
    camera.OrthographicSize = camera.PixelRect().Size.y / pixelsPerWorldUnit / 2;
}

} // namespace Game
