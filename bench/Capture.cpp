/*
 * Turns the picture that the cameras show into one buffer and writes it to disk. The batches are
 * gathered first, since the header holds the counts of batches and of distinct textures. The
 * textures then follow in the order of their first use, and each batch names its texture by its
 * place in that order.
 */
#include "bench/Capture.h"

#include "bench/FrameFile.h"
#include "engine/input/Screen.h"
#include "engine/platform/BinaryWriter.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Graphics.h"

namespace Orvane::Bench {
namespace {

// Copies the object's bytes as they lie in memory, padding included, so a reader must use the same
// struct layout.
template <class T>
void Put(BinaryWriter& rFile, const T& rValue) {
    rFile.WriteBytes({reinterpret_cast<const std::uint8_t*>(&rValue), sizeof rValue});
}

/// With their positions from -1 to 1 across the window.
std::vector<Batch> CollectBatches() {
    std::vector<Batch> batches;
    DrawList list;
    for (const Handle<Camera>& camera : Graphics::CamerasByDepth()) {
        Graphics::Collect(*camera, list);
        // The copy is changed, not the list's own batch. In a window 1000 pixels wide, a vertex at
        // 750 lands at 0.75 * 2 - 1 = 0.5.
        for (const Batch& batch : list.Batches())
            for (Vertex& vertex : batches.emplace_back(batch).Triangles)
                vertex.Position = Vec3(camera->WorldToScreen(vertex.Position) / Screen::Size() * 2.0f - 1.0f, 0);
    }
    return batches;
}

void PutTexture(BinaryWriter& rFile, Texture& rTexture) {
    Graphics::Blit(rTexture, *Graphics::Temporary(rTexture.Width(), rTexture.Height()));
    // ReadPixels is told no texture, so the blit must come right before it.
    Bitmap pixels = Gpu::Current().ReadPixels();
    pixels.FlipRows();
    Put(rFile, FrameFile::Texture{pixels.Width(), pixels.Height()});
    for (const Color32 pixel : pixels.Pixels())
        Put(rFile, pixel);
}

void PutBatch(BinaryWriter& rFile, const Batch& rBatch, int nTexture) {
    Put(rFile,
        FrameFile::Batch{nTexture, static_cast<int>(rBatch.Triangles.size()), !rBatch.Picture->Upload().IsOpaque()});
    for (const auto& [position, uv, tint] : rBatch.Triangles)
        Put(rFile, FrameFile::Vertex{position.x, position.y, uv.x, uv.y, {tint.R, tint.G, tint.B, tint.A}});
}

} // namespace

void CaptureFrame(const std::filesystem::path& rFile) {
    const std::vector<Batch> batches = CollectBatches();
    std::vector<Ptr<Texture>> textures;
    // Pictures used in the order A, B, A give the textures A, B and the batch indices 0, 1, 0.
    for (const Batch& batch : batches)
        if (std::ranges::count(textures, batch.Picture) == 0)
            textures.push_back(batch.Picture);

    BinaryWriter file;
    Put(file, FrameFile::Header{Screen::Width(), Screen::Height(), static_cast<int>(textures.size()),
                                static_cast<int>(batches.size())});
    for (const Ptr<Texture>& texture : textures)
        PutTexture(file, *texture);
    for (const Batch& batch : batches)
        PutBatch(file, batch, static_cast<int>(std::ranges::find(textures, batch.Picture) - textures.begin()));
    Files::WriteBytes(rFile, file.Written());
}

} // namespace Orvane::Bench
