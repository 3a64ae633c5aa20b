/*
 * Turns PNG bytes into pixels through PngReader, and pixels into PNG bytes through libpng's
 * simplified interface.
 */
#include "engine/render/Bitmap.h"

#include "engine/base/Errors.h"
#include "engine/render/PngReader.h"

#include <png.h>

namespace Orvane {
namespace {

/// One writing of a PNG file.
struct PngImage : png_image {
    // libpng refuses an image whose version is not set, and the other fields have to start at
    // zero.
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    ~PngImage() { png_image_free(this); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    // The simplified calls return zero on failure and leave the reason in message.
    void Check(int nSucceeded) const {
        if (!nSucceeded)
            throw FormatError("Bad PNG picture: {0}", static_cast<const char*>(message));
    }
};

} // namespace

// The cast comes before the multiplication, so the pixel count is worked out in size_t and not in
// int.
Bitmap::Bitmap(int nWidth, int nHeight, Color32 rFill)
    : mWidth(nWidth), mHeight(nHeight), mPixels(static_cast<size_t>(nWidth) * nHeight, rFill) {}

Bitmap Bitmap::FromPng(ByteView rPng) {
    PngReader reader(rPng);
    Bitmap bitmap(reader.Size().x, reader.Size().y);
    reader.Read(bitmap);
    return bitmap;
}

glm::ivec2 Bitmap::PngSize(ByteView rPng) {
    return PngReader(rPng).Size();
}

Bytes Bitmap::ToPng() const {
    PngImage image;
    image.width = mWidth;
    image.height = mHeight;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound for the compressed size. The write replaces it with the bytes really
    // used, and the buffer is then cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes png(size);
    image.Check(png_image_write_to_memory(&image, png.data(), &size, 0, mPixels.data(), 0, nullptr));
    png.resize(size);
    return png;
}

// Swaps rows from both ends inwards. With a height of 5 it swaps 0 with 4 and 1 with 3, and row 2
// stays.
void Bitmap::FlipRows() {
    for (int top = 0, bottom = mHeight - 1; top < bottom; ++top, --bottom) {
        const auto row = Pixels().subspan(IndexOf(0, top), mWidth);
        std::ranges::swap_ranges(row, Pixels().subspan(IndexOf(0, bottom), mWidth));
    }
}

} // namespace Orvane
