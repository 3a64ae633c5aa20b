#pragma once

namespace Orvane {

class RenderTexture;

/// Implemented by a component on a camera's object. While enabled it reworks the whole picture as it stands when that
/// camera has drawn.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;

    /// Must fill rDestination, which has the source's size; see Graphics::Blit.
    virtual void OnRenderImage(RenderTexture& rSource, RenderTexture& rDestination) = 0;
};

} // namespace Orvane
