#pragma once

#include "engine/platform/Bytes.h"
#include "engine/render/Color32.h"

#include <span>
#include <vector>

namespace Orvane {

/// A picture in memory, as picture files have it: the top row first, alpha not premultiplied.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int nWidth, int nHeight, Color32 rFill = {});

    /// Both throw FormatError for anything but a sound PNG file; PngSize reads only its header.
    static Bitmap FromPng(ByteView rPng);
    static glm::ivec2 PngSize(ByteView rPng);
    Bytes ToPng() const;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Color32& At(int nX, int nY) { return mPixels[IndexOf(nX, nY)]; }
    Color32 At(int nX, int nY) const { return mPixels[IndexOf(nX, nY)]; }
    std::span<Color32> Pixels() { return mPixels; }
    std::span<const Color32> Pixels() const { return mPixels; }

    void FlipRows();

private:
    size_t IndexOf(int nX, int nY) const { return static_cast<size_t>(nY) * mWidth + nX; }

    int mWidth = 0;
    int mHeight = 0;
    std::vector<Color32> mPixels;
};

} // namespace Orvane
