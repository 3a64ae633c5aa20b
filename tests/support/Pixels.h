#pragma once

#include "engine/app/Window.h"
#include "engine/render/Camera.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Orvane {

inline void PrintTo(Color32 rColor, std::ostream* rOut) {
    *rOut << fmt::format("({0}, {1}, {2}, {3})", rColor.R, rColor.G, rColor.B, rColor.A);
}

namespace Testing {

/// Matches a pixel whose red, green and blue are within rounding of that Color's.
MATCHER_P(LooksLike, rExpected, "looks like " + testing::PrintToString(Color32::From(rExpected))) {
    constexpr int Rounding = 3;
    const Color32 expected = Color32::From(rExpected);
    return std::max({std::abs(arg.R - expected.R), std::abs(arg.G - expected.G), std::abs(arg.B - expected.B)}) <=
           Rounding;
}

/// An offscreen window, and a camera on black that makes world units of its pixels, from the bottom left corner.
class PixelStage {
public:
    explicit PixelStage(glm::ivec2 rSize = {64, 64});

    const Handle<Camera>& GetCamera() const { return mCamera; }
    Bitmap Screenshot() { return mWindow.Screenshot(); }
    /// Draws the scene and reads the pixel at a screen point.
    Color32 PixelAt(int nX, int nY);

private:
    Window mWindow;
    Handle<Camera> mCamera;
};

} // namespace Testing
} // namespace Orvane
