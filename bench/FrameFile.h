#pragma once

#include <cstdint>

/// One frame as the graphics driver got it, in this machine's own byte order: the header, each texture followed by
/// its pixels, and each batch followed by its vertices.
namespace Orvane::Bench::FrameFile {

struct Header {
    int Width;
    int Height;
    int Textures;
    int Batches;
};

/// Four premultiplied bytes a pixel, bottom row first.
struct Texture {
    int Width;
    int Height;
};

struct Batch {
    int Texture;
    int Vertices;
    bool Blends;
};

struct Vertex {
    float X, Y; ///< from -1 to 1 across the window
    float U, V;
    std::uint8_t Tint[4];
};

} // namespace Orvane::Bench::FrameFile
