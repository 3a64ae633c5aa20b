/*
 * Draws the pictures of a page with librsvg and cairo and encodes the result as a PNG in memory.
 * Each picture is first rendered on a surface of its own, then painted at its place with its edges
 * repeated into the margin. The same small surface yields the silhouette from its alpha. A picture
 * that cannot be drawn is a ContentError, a page that cannot be encoded an IoError.
 */
#include "tools/pack/art/Rasterizer.h"

#include <librsvg/rsvg.h>

#include <cstring>

namespace Orvane::Pack {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

Surface NewSurface(glm::ivec2 rSize) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, rSize.x, rSize.y), &cairo_surface_destroy};
}

Surface Draw(const SvgPicture& rPicture) {
    Surface surface = NewSurface(rPicture.Pixels);
    const Painter painter(cairo_create(surface.get()), &cairo_destroy);
    const ByteView text = AsBytes(rPicture.Document);
    GError* error = nullptr;
    // A failed parse returns null and fills the error. The smart pointer does not call its deleter
    // on null.
    const Document document(rsvg_handle_new_from_data(text.data(), text.size(), &error), &g_object_unref);

    // Scaling each axis by itself makes the picture fill its whole pixels even where they were rounded.
    RsvgRectangle viewport{};
    if (document && rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &viewport.width, &viewport.height)) {
        // An intrinsic width of 33.5 drawn to 50 pixels is scaled by 50 / 33.5, about 1.493, and
        // not by the density.
        cairo_scale(painter.get(), rPicture.Pixels.x / viewport.width, rPicture.Pixels.y / viewport.height);
        if (rsvg_handle_render_document(document.get(), painter.get(), &viewport, &error))
            return surface;
    }
    // Asking for the size sets no error when it fails, hence the fallback text. The message is
    // copied before the error that owns it is freed.
    const std::string reason = error ? error->message : "the picture has no size";
    g_clear_error(&error);
    throw ContentError({rPicture.Where.File}, reason);
}

Silhouette ShapeOf(cairo_surface_t* rPicture) {
    // Cairo may hold back drawing, so it must be flushed before its pixels are read directly.
    cairo_surface_flush(rPicture);
    const int width = cairo_image_surface_get_width(rPicture);
    const int height = cairo_image_surface_get_height(rPicture);
    const int stride = cairo_image_surface_get_stride(rPicture);
    const unsigned char* data = cairo_image_surface_get_data(rPicture);
    Bitmap alpha(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            // Rows are a stride apart, which may be more than width times four bytes. Cairo stores
            // a pixel as one 32-bit number in the machine's byte order with alpha on top, so
            // 0x80402010 gives 0x80 on any machine.
            std::memcpy(&pixel, data + static_cast<ptrdiff_t>(y) * stride + x * sizeof(pixel), sizeof(pixel));
            alpha.At(x, y).A = static_cast<std::uint8_t>(pixel >> 24);
        }
    return Silhouette::Of(alpha);
}

/// A sliced picture is stretched, so its cells would say nothing.
Silhouette PaintWithMargin(cairo_t* rPainter, const Page::Place& rPlace) {
    const Surface picture = Draw(*rPlace.Picture);
    const glm::ivec2 corner = rPlace.Corner - Page::Margin;
    const glm::ivec2 size = rPlace.Picture->Pixels + 2 * Page::Margin;
    cairo_set_source_surface(rPainter, picture.get(), rPlace.Corner.x, rPlace.Corner.y);
    // Outside the picture the nearest edge pixel is repeated. The rectangle below reaches into the
    // margin to use that: a 100 by 50 picture at (2, 2) fills 104 by 54 from (0, 0). For a picture
    // alone on its page the margin falls outside the surface and is clipped.
    cairo_pattern_set_extend(cairo_get_source(rPainter), CAIRO_EXTEND_PAD);
    cairo_rectangle(rPainter, corner.x, corner.y, size.x, size.y);
    cairo_fill(rPainter);
    return rPlace.Picture->Border == Vec4(0) ? ShapeOf(picture.get()) : Silhouette();
}

// Cairo hands over the PNG in pieces, so each is added at the end of the buffer.
cairo_status_t Append(void* rBytes, const unsigned char* rData, unsigned nCount) {
    Bytes& bytes = *static_cast<Bytes*>(rBytes);
    bytes.insert(bytes.end(), rData, rData + nCount);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

RasterPage Rasterize(const Page& rPage) {
    const Surface surface = NewSurface(rPage.Size);
    const Painter painter(cairo_create(surface.get()), &cairo_destroy);
    RasterPage page;
    for (const Page::Place& place : rPage.Places)
        page.Shapes.push_back(PaintWithMargin(painter.get(), place));
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), &Append, &page.Png))
        throw IoError("Cannot encode a picture page: {0}", cairo_status_to_string(status));
    return page;
}

} // namespace Orvane::Pack
