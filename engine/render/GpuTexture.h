#pragma once

#include "engine/render/Bitmap.h"

#include <memory>

namespace Orvane {

class Gpu;
class PngReader;

/// A texture's storage on the GPU: premultiplied, so that filtering leaves no dark fringes, and bottom row first.
class GpuTexture {
public:
    explicit GpuTexture(glm::ivec2 rSize);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    void Write(glm::ivec2 rCorner, Bitmap rPixels);
    /// The whole picture from its file; a large one a band of rows at a time, so that no copy of all of it is made on
    /// the way. A fault in the file throws FormatError and may leave the rows it had not reached undefined.
    void WriteFrom(PngReader& rFile);
    void SetSmooth(bool bSmooth);
    /// Adds halved copies of its present pixels, where the device can, so that it stays smooth when drawn small.
    void AddMipmaps();
    /// Known to have no see-through pixel.
    bool IsOpaque() const { return mIsOpaque; }

    void Bind(int nUnit);
    void BindAsTarget();

private:
    void ForgetMipmaps();
    /// Without pixels, the storage's content is undefined.
    void Allocate(const Color32* pPixels);
    void AllocateIfNeeded();
    void WriteArea(glm::ivec2 rCorner, const Bitmap& rPixels);
    void ApplyFilter() const;

    /// The storage goes with its GPU, which may be first.
    std::weak_ptr<Gpu> mGpu;
    glm::ivec2 mSize;
    unsigned mId = 0;
    unsigned mFramebuffer = 0;
    bool mIsAllocated = false;
    bool mIsSmooth = false;
    bool mHasMipmaps = false;
    bool mIsOpaque = false;
};

} // namespace Orvane
