#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <vector>

namespace Orvane {

class GpuTexture;

enum class FilterMode { Point, Bilinear };

/// A picture to draw with. It reaches the GPU when it is first drawn, and from then on its pixels live only there.
class Texture : public Asset {
public:
    /// A transparent texture.
    Texture(int nWidth, int nHeight);
    explicit Texture(Bitmap rPixels, float fDensity = 1);
    /// From a PNG file, which stays encoded until it is drawn. A bad header throws FormatError.
    explicit Texture(Bytes rPng, float fDensity = 1);
    ~Texture() override;

    int Width() const { return mSize.x; }
    int Height() const { return mSize.y; }
    Vec2 Size() const { return mSize; }
    /// Pixels for each unit of the 720 x 1280 reference screen that the art is drawn for.
    float Density() const { return mDensity; }
    /// The size in reference units.
    Vec2 NativeSize() const { return Size() / mDensity; }

    FilterMode Filter() const { return mFilter; }
    void SetFilter(FilterMode nFilter) { mFilter = nFilter; }

    /// Replaces the pixels of the area whose bottom left corner is rCorner.
    void Write(glm::ivec2 rCorner, Bitmap rPixels);

    /// For the renderer: the copy on the GPU, brought up to date.
    GpuTexture& Upload();
    /// Frees that copy until it is next drawn, if its file can make it again.
    void LeaveGpu();
    bool IsOnGpu() const { return mOnGpu != nullptr; }

private:
    struct Patch {
        glm::ivec2 Corner;
        Bitmap Pixels;
    };

    void DecodePng();

    glm::ivec2 mSize;
    float mDensity = 1;
    FilterMode mFilter = FilterMode::Bilinear;
    /// Empty once the pixels differ from the file's.
    Bytes mPng;
    std::vector<Patch> mPatches;
    std::unique_ptr<GpuTexture> mOnGpu;
};

} // namespace Orvane
