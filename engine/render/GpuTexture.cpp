#include "engine/render/GpuTexture.h"

#include "engine/platform/LargeBlocks.h"
#include "engine/render/Gpu.h"
#include "engine/render/PngReader.h"

#include <GLES2/gl2.h>

#include <utility>

namespace Orvane {
namespace {

/// A file comes up in bands of about this size, which stay in the processor's cache between decoding and upload.
constexpr int BandBytes = 256 << 10;

bool CanMipmapAnySize() {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions.find("GL_OES_texture_npot") != std::string_view::npos;
}

/// Returns whether every pixel was opaque.
bool Premultiply(Bitmap& rPixels) {
    bool isOpaque = true;
    for (Color32& pixel : rPixels.Pixels()) {
        if (pixel.A != Color32::Full) {
            pixel = pixel.Premultiplied();
            isOpaque = false;
        }
    }
    return isOpaque;
}

} // namespace

GpuTexture::GpuTexture(glm::ivec2 rSize) : mGpu(Gpu::Current().weak_from_this()), mSize(rSize) {
    glGenTextures(1, &mId);
    glBindTexture(GL_TEXTURE_2D, mId);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    ApplyFilter();
}

GpuTexture::~GpuTexture() {
    if (mGpu.expired())
        return;
    glDeleteFramebuffers(1, &mFramebuffer);
    glDeleteTextures(1, &mId);
}

void GpuTexture::Write(glm::ivec2 rCorner, Bitmap rPixels) {
    const bool isWhole = glm::ivec2(rPixels.Width(), rPixels.Height()) == mSize;
    mIsOpaque = Premultiply(rPixels) && isWhole;
    rPixels.FlipRows();
    ForgetMipmaps();
    if (isWhole) {
        Allocate(rPixels.Pixels().data());
        return;
    }
    AllocateIfNeeded();
    WriteArea(rCorner, rPixels);
}

void GpuTexture::WriteFrom(PngReader& rFile) {
    const int rowBytes = mSize.x * int(sizeof(Color32));
    // A picture smaller than a large block is decoded whole, into room that the heap reuses. A larger one would be
    // decoded into pages fresh from the system, which must be faulted in and are given back at once: it comes up in
    // bands through one small buffer instead.
    if (size_t(rowBytes) * mSize.y < LargeBlocks::Smallest) {
        Bitmap whole(mSize.x, mSize.y);
        rFile.Read(whole);
        Write({0, 0}, std::move(whole));
        return;
    }
    ForgetMipmaps();
    Allocate(nullptr);
    bool isOpaque = true;
    Bitmap band(mSize.x, std::clamp(BandBytes / rowBytes, 1, mSize.y));
    while (rFile.RowsLeft() > 0) {
        const int top = mSize.y - rFile.RowsLeft();
        rFile.Read(band);
        isOpaque = Premultiply(band) && isOpaque;
        band.FlipRows();
        WriteArea({0, mSize.y - top - band.Height()}, band);
    }
    mIsOpaque = isOpaque;
}

void GpuTexture::SetSmooth(bool bSmooth) {
    if (std::exchange(mIsSmooth, bSmooth) != bSmooth)
        ApplyFilter();
}

void GpuTexture::AddMipmaps() {
    if (mHasMipmaps || !CanMipmapAnySize())
        return;
    glBindTexture(GL_TEXTURE_2D, mId);
    glGenerateMipmap(GL_TEXTURE_2D);
    mHasMipmaps = true;
    ApplyFilter();
}

void GpuTexture::ApplyFilter() const {
    const GLint filter = mIsSmooth ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, mId);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mIsSmooth && mHasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
}

void GpuTexture::Bind(int nUnit) {
    glActiveTexture(GL_TEXTURE0 + nUnit);
    glBindTexture(GL_TEXTURE_2D, mId);
    AllocateIfNeeded();
    // Uploads bind to whichever unit is active, so that must be one that no shader reads.
    glActiveTexture(GL_TEXTURE0 + Gpu::UploadUnit);
}

void GpuTexture::BindAsTarget() {
    mIsOpaque = false;
    if (mFramebuffer != 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, mId);
    AllocateIfNeeded();
    glGenFramebuffers(1, &mFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mId, 0);
}

void GpuTexture::ForgetMipmaps() {
    if (std::exchange(mHasMipmaps, false))
        ApplyFilter();
}

void GpuTexture::Allocate(const Color32* pPixels) {
    glBindTexture(GL_TEXTURE_2D, mId);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, mSize.x, mSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pPixels);
    mIsAllocated = true;
}

void GpuTexture::AllocateIfNeeded() {
    if (!mIsAllocated)
        Allocate(Bitmap(mSize.x, mSize.y).Pixels().data());
}

void GpuTexture::WriteArea(glm::ivec2 rCorner, const Bitmap& rPixels) {
    glBindTexture(GL_TEXTURE_2D, mId);
    glTexSubImage2D(GL_TEXTURE_2D, 0, rCorner.x, rCorner.y, rPixels.Width(), rPixels.Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, rPixels.Pixels().data());
}

} // namespace Orvane
