/*
 * Gathers lines during a frame and turns each into a thin rotated quad for a camera's draw list.
 * Add and Draw both reach the lines through CurrentLines, which drops those of an earlier frame.
 */
#include "engine/render/DebugLines.h"

#include "engine/base/Runtime.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace Orvane::DebugLines {
namespace {

constexpr float WidthInPixels = 2;

struct Line {
    Vec2 Start;
    Vec2 End;
    Color Tint;
};

struct FrameLines {
    std::int64_t Frame = 0;
    std::vector<Line> Lines;
};

std::vector<Line>& CurrentLines() {
    FrameLines& state = Runtime::Local<FrameLines>();
    // The exchange stores the present frame and yields the previous one, so only the first call in
    // a new frame clears the list. Several cameras can then draw the same lines.
    if (std::exchange(state.Frame, Time::FrameCount()) != Time::FrameCount())
        state.Lines.clear();
    return state.Lines;
}

} // namespace

void Add(Vec3 rStart, Vec3 rEnd, const Color& rColor) {
    CurrentLines().push_back({rStart, rEnd, rColor});
}

void Draw(DrawList& rList, const Camera& rCamera) {
    if (CurrentLines().empty() || (rCamera.CullingMask() & Layer::MaskOf(Layer::Default)) == 0)
        return;
    // Dividing by the scale keeps the line equally thick on screen at every zoom.
    const float width = WidthInPixels / rCamera.PixelsPerUnit();
    Mesh mesh;
    for (const Line& line : CurrentLines()) {
        const Vec2 run = line.End - line.Start;
        mesh.Clear();
        // The quad lies along x and reaches half a width past both ends, so a line of no length
        // still shows as a square dot.
        mesh.AddQuad({Vec2(-width / 2), {glm::length(run) + width, width}}, {Vec2(0), Vec2(1)});
        Mat4 toWorld = glm::mat4_cast(glm::angleAxis(std::atan2(run.y, run.x), Vec3(0, 0, 1)));
        // The quad was built around the origin, so after the rotation it is moved to the line's
        // start.
        toWorld[3] = Vec4(line.Start, 0, 1);
        rList.Append(mesh, toWorld, {.Tint = line.Tint});
    }
}

} // namespace Orvane::DebugLines
