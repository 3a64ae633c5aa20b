#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Handle.h"

namespace Orvane {

class Camera;
class Renderer;

namespace Graphics {

/// Where a renderer comes in a camera's picture: of two, the one of greater rank is drawn later, over the other. Those
/// of equal rank keep the order in which they started.
struct DrawRank {
    int Order = 0;
    /// How far back along the camera's sort axis it stands, negated.
    float Depth = 0;
    /// Its own order inside its sorting group.
    int InnerOrder = 0;

    auto operator<=>(const DrawRank&) const = default;
};

DrawRank RankOf(const Renderer& rRenderer, const Camera& rCamera);

/// The running cameras, in the order in which they draw.
std::vector<Handle<Camera>> CamerasByDepth();
/// Refills the list with what the camera sees. Needs no window.
void Collect(const Camera& rCamera, DrawList& rList);

/// Draws every camera's view into the window, and black where no camera draws.
void DrawScene();
/// How many the last DrawScene made.
int DrawCalls();

/// Replaces the destination with the source, stretched to fit; in the second form through one pass of a material.
void Blit(Texture& rSource, RenderTexture& rDestination);
void Blit(Texture& rSource, RenderTexture& rDestination, const Material& rLook, int nPass = 0);

/// A texture of that size, with any content, that is the caller's until it lets go of it.
Ptr<RenderTexture> Temporary(int nWidth, int nHeight);

} // namespace Graphics
} // namespace Orvane
