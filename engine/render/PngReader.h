#pragma once

#include "engine/render/Bitmap.h"

#include <memory>

namespace Orvane {

/// Reads a PNG file a band of rows at a time, as a Bitmap holds them, so that a large picture needs no buffer of its
/// own size on its way to the GPU. Anything but a sound PNG file throws FormatError, from the header on.
class PngReader {
public:
    explicit PngReader(ByteView rPng);
    ~PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    glm::ivec2 Size() const { return mSize; }
    int RowsLeft() const { return mSize.y - mRowsRead; }

    /// Fills rBand, which must be as wide as the picture, with the rows that follow, top first. Where fewer are left
    /// than it holds, it is first made as tall as they are.
    void Read(Bitmap& rBand);

private:
    struct Decoder;

    std::unique_ptr<Decoder> mDecoder;
    glm::ivec2 mSize;
    int mRowsRead = 0;
};

} // namespace Orvane
