#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/GpuProgram.h"
#include "engine/render/RenderTexture.h"

#include <tuple>

namespace Orvane {

/// The OpenGL ES context of the open window, which owns it.
class Gpu : public std::enable_shared_from_this<Gpu> {
public:
    /// The last of the eight texture units that every device has.
    static constexpr int UploadUnit = 7;

    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    /// Throws InvalidOperationError while no window is open.
    static Gpu& Current();

    /// What follows goes to those pixels of the texture, or of the window when there is none.
    void SetTarget(RenderTexture* rTarget, const Rect& rPixels);
    void Clear(const Color& rColor);
    /// Lays the batch over what the target holds.
    void Draw(const Batch& rBatch, const Rect& rView);
    /// Replaces what the target holds.
    void Fill(Texture& rSource, const Material& rLook, int nPass);
    Bitmap ReadPixels() const;

    /// Since the window was opened.
    std::int64_t DrawCalls() const { return mDrawCalls; }

private:
    using ProgramKey = std::tuple<Ptr<Shader>, int, Material::KeywordSet>;

    const GpuProgram& ProgramFor(const Material& rLook, int nPass);
    void DrawTriangles(std::span<const Vertex> rTriangles, bool bBlend);

    std::map<ProgramKey, GpuProgram> mPrograms;
    unsigned mVertexBuffer = 0;
    glm::ivec2 mCorner{0};
    glm::ivec2 mSize{0};
    std::int64_t mDrawCalls = 0;
};

} // namespace Orvane
