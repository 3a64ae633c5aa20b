#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Handle.h"

namespace Orvane {

class Camera;

namespace Graphics {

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
