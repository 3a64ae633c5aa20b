#pragma once

#include "engine/render/Texture.h"

namespace Orvane {

/// A texture that is drawn into.
class RenderTexture : public Texture {
public:
    RenderTexture(int nWidth, int nHeight) : Texture(nWidth, nHeight) {}
};

} // namespace Orvane
