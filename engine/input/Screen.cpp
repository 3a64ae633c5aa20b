/*
 * Keeps the window size in the runtime and flips points between top and bottom origins.
 */
#include "engine/input/Screen.h"

#include "engine/base/Runtime.h"

namespace Orvane::Screen {
namespace {

struct ScreenState {
    glm::ivec2 Size = ReferenceSize;
};

} // namespace

int Width() {
    return Runtime::Local<ScreenState>().Size.x;
}

int Height() {
    return Runtime::Local<ScreenState>().Size.y;
}

Vec2 Size() {
    return Runtime::Local<ScreenState>().Size;
}

void SetSize(glm::ivec2 rSize) {
    // Each side becomes at least 1: (0, 600) is stored as (1, 600).
    Runtime::Local<ScreenState>().Size = glm::max(rSize, 1);
}

// Its own inverse: at height 1280, y 100 becomes 1180 and then 100 again.
Vec2 FlipY(Vec2 rPoint) {
    return {rPoint.x, Size().y - rPoint.y};
}

} // namespace Orvane::Screen
