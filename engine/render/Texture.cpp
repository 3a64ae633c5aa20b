#include "engine/render/Texture.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/PngReader.h"

#include <utility>

namespace Orvane {
namespace {

/// Filtering blends two pixels each way, so art shrunk further than that turns jagged. Mipmaps mend it, but cost
/// memory and time that a larger window need not pay.
bool IsTooDenseForScreen(float fDensity) {
    const Vec2 scale = Screen::Size() / Vec2(Screen::ReferenceSize);
    return fDensity > 1 && fDensity > 2 * std::min(scale.x, scale.y);
}

} // namespace

Texture::Texture(int nWidth, int nHeight) : mSize(std::max(nWidth, 1), std::max(nHeight, 1)) {}

Texture::Texture(Bitmap rPixels, float fDensity) : Texture(rPixels.Width(), rPixels.Height()) {
    mDensity = fDensity;
    Write({0, 0}, std::move(rPixels));
}

Texture::Texture(Bytes rPng, float fDensity)
    : mSize(Bitmap::PngSize(rPng)), mDensity(fDensity), mPng(std::move(rPng)) {}

Texture::~Texture() = default;

void Texture::Write(glm::ivec2 rCorner, Bitmap rPixels) {
    const glm::ivec2 end = rCorner + glm::ivec2(rPixels.Width(), rPixels.Height());
    if (rCorner.x < 0 || rCorner.y < 0 || end.x > mSize.x || end.y > mSize.y)
        throw ArgumentError("The pixels do not fit into the texture \"{0}\".", Name());
    mPatches.push_back({rCorner, std::move(rPixels)});
}

GpuTexture& Texture::Upload() {
    if (!mOnGpu) {
        mOnGpu = std::make_unique<GpuTexture>(mSize);
        if (!mPng.empty())
            DecodePng();
    }
    for (Patch& patch : std::exchange(mPatches, {})) {
        mOnGpu->Write(patch.Corner, std::move(patch.Pixels));
        mPng = {};
    }
    mOnGpu->SetSmooth(mFilter == FilterMode::Bilinear);
    if (IsTooDenseForScreen(mDensity))
        mOnGpu->AddMipmaps();
    return *mOnGpu;
}

void Texture::LeaveGpu() {
    if (!mPng.empty())
        mOnGpu.reset();
}

void Texture::DecodePng() {
    try {
        PngReader file(mPng);
        mOnGpu->WriteFrom(file);
    } catch (const FormatError& rError) {
        Log::Error("Texture \"{0}\": {1}", Name(), rError.what());
        mPng = {};
        // A file that fails part of the way leaves rows undefined: the picture is left out whole, as if it had failed
        // at once.
        mOnGpu = std::make_unique<GpuTexture>(mSize);
    }
}

} // namespace Orvane
