/*
 * Sets up an offscreen camera whose world units are pixels and reads single pixels back.
 */
#include "tests/support/Pixels.h"

#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Orvane::Testing {

PixelStage::PixelStage(glm::ivec2 rSize)
    : mWindow({.Size = rSize, .IsOffscreen = true}), mCamera(SceneObject::Create("Camera")->AddComponent<Camera>()) {
    // With 64 by 64 the size is 32 and the camera stands at (32, 32), so the view spans 0 to 64
    // both ways.
    mCamera->OrthographicSize = Screen::Size().y / 2;
    mCamera->Owner()->SetPosition({Screen::Size() / 2.0f, 0});
}

Color32 PixelStage::PixelAt(int nX, int nY) {
    // The row is turned over: at height 64, y 0 reads row 63.
    return Screenshot().At(nX, Screen::Height() - 1 - nY);
}

} // namespace Orvane::Testing
