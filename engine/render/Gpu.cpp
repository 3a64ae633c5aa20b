/*
 * Draws batches and full-target passes with OpenGL ES. The constructor sets up state that the
 * other methods rely on: one vertex buffer that stays bound, its attribute layout, and blending
 * for premultiplied colours. SetTarget chooses the pixels that Clear, Draw, Fill and ReadPixels
 * then work on, so it comes first. Programs are compiled when first needed and kept.
 */
#include "engine/render/Gpu.h"

#include "engine/base/Errors.h"
#include "engine/render/GpuTexture.h"

#include <GLES2/gl2.h>

namespace Orvane {
namespace {

/// Mirrors OpenGL's own current context, so it belongs to the thread and not to the runtime.
thread_local Gpu* CurrentGpu = nullptr;

void DescribeAttribute(GLuint nAttribute, GLint nCount, GLenum nType, size_t nOffset) {
    glEnableVertexAttribArray(nAttribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into the buffer as a pointer.
    glVertexAttribPointer(nAttribute, nCount, nType, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(nOffset));
}

/// Blending reads every pixel it covers, which is worth sparing a full-screen background.
bool HidesWhatIsBelow(const Batch& rBatch) {
    // Another shader may work out an alpha of its own, so only the default one is taken to keep
    // opaque input opaque. The vertices come last, being the longest test.
    return rBatch.Picture->Upload().IsOpaque() && rBatch.Look->GetShader() == Shader::Find(Shader::DefaultName) &&
           std::ranges::all_of(rBatch.Triangles, [](const Vertex& rVertex) { return rVertex.Tint.A == Color32::Full; });
}

} // namespace

Gpu::Gpu() {
    glGenBuffers(1, &mVertexBuffer);
    // The attribute pointers refer to the buffer bound at this moment. DrawTriangles refills that
    // same buffer, so the layout need not be described again.
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    // Only x and y are sent; the stride skips z.
    DescribeAttribute(GpuProgram::PositionAttribute, 2, GL_FLOAT, offsetof(Vertex, Position));
    DescribeAttribute(GpuProgram::UvAttribute, 2, GL_FLOAT, offsetof(Vertex, Uv));
    DescribeAttribute(GpuProgram::TintAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
    // The colours already carry their alpha, so the source is added in full. Multiplying by alpha
    // here would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glActiveTexture(GL_TEXTURE0 + UploadUnit);
    CurrentGpu = this;
}

Gpu::~Gpu() {
    glDeleteBuffers(1, &mVertexBuffer);
    CurrentGpu = nullptr;
}

Gpu& Gpu::Current() {
    if (!CurrentGpu)
        throw InvalidOperationError("Nothing can be drawn without a window.");
    return *CurrentGpu;
}

void Gpu::SetTarget(RenderTexture* rTarget, const Rect& rPixels) {
    if (rTarget)
        rTarget->Upload().BindAsTarget();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    mCorner = rPixels.Min;
    mSize = rPixels.Size;
    glViewport(mCorner.x, mCorner.y, mSize.x, mSize.y);
}

void Gpu::Clear(const Color& rColor) {
    // glClear ignores the viewport but respects the scissor rectangle, which keeps the rest of the
    // target intact.
    glScissor(mCorner.x, mCorner.y, mSize.x, mSize.y);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(rColor.R, rColor.G, rColor.B, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void Gpu::Draw(const Batch& rBatch, const Rect& rView) {
    ProgramFor(*rBatch.Look, 0).Use(rView, *rBatch.Picture, *rBatch.Look);
    DrawTriangles(rBatch.Triangles, !HidesWhatIsBelow(rBatch));
}

void Gpu::Fill(Texture& rSource, const Material& rLook, int nPass) {
    // One triangle that reaches beyond the unit square.
    const Color32 tint = Color32::From(rLook.MainColor()).Premultiplied();
    // The long side runs from (2, 0) to (0, 2) through (1, 1), so the unit square lies inside and
    // the viewport cuts off the rest. Texture coordinates equal positions, which shows the source
    // exactly once.
    const Vertex cover[] = {{{0, 0, 0}, {0, 0}, tint}, {{2, 0, 0}, {2, 0}, tint}, {{0, 2, 0}, {0, 2}, tint}};
    ProgramFor(rLook, nPass).Use({Vec2(0), Vec2(1)}, rSource, rLook);
    DrawTriangles(cover, false);
}

Bitmap Gpu::ReadPixels() const {
    Bitmap pixels(mSize.x, mSize.y);
    glReadPixels(mCorner.x, mCorner.y, mSize.x, mSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
    // OpenGL returns the bottom row first, while a Bitmap has the top row first.
    pixels.FlipRows();
    return pixels;
}

const GpuProgram& Gpu::ProgramFor(const Material& rLook, int nPass) {
    // The pass and the keywords are part of the key because each combination compiles to a program
    // of its own.
    const ProgramKey key(rLook.GetShader(), nPass, rLook.Keywords());
    // An existing program is returned without compiling. Map entries do not move, so the reference
    // outlives later insertions.
    return mPrograms.try_emplace(key, rLook.GetShader()->Pass(nPass), rLook.Keywords()).first->second;
}

void Gpu::DrawTriangles(std::span<const Vertex> rTriangles, bool bBlend) {
    (bBlend ? glEnable : glDisable)(GL_BLEND);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(rTriangles.size_bytes()), rTriangles.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(rTriangles.size()));
    ++mDrawCalls;
}

} // namespace Orvane
