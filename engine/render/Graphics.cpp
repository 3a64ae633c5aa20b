/*
 * Draws a frame: cameras are taken by depth, each one's renderers are ranked and collected into a
 * shared draw list, and the batches go to the GPU. If a camera has an enabled image effect, the
 * cameras draw into a temporary texture instead of the window, each effect swaps it for its
 * result, and the final picture is copied to the window. The list, the texture budget and the pool
 * of temporaries live in one runtime-local state, whose pool DrawScene turns over before it takes
 * a texture.
 */
#include "engine/render/Graphics.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Gpu.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/TextureBudget.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace Orvane::Graphics {
namespace {

struct GraphicsState {
    DrawList List;
    TextureBudget Budget;
    int DrawCalls = 0;
    /// The temporary textures handed out during this frame, and those of the frame before that nobody has asked for.
    std::vector<Ptr<RenderTexture>> Used;
    std::vector<Ptr<RenderTexture>> Spare;
};

Rect WholeScreen() {
    return {Vec2(0), Screen::Size()};
}

std::vector<Handle<Renderer>> RenderersBackToFront(const Camera& rCamera) {
    const Layer::Mask mask = rCamera.CullingMask();
    std::vector<std::pair<DrawRank, Handle<Renderer>>> ranked;
    for (const Handle<Renderer>& renderer : Renderer::Running())
        if ((Layer::MaskOf(renderer->Owner()->GetLayer()) & mask) != 0)
            ranked.emplace_back(RankOf(*renderer, rCamera), renderer);
    // Ranks are worked out beforehand, as each needs a search for a sorting group. Stability keeps
    // equal ranks in running order.
    std::ranges::stable_sort(ranked, {}, &std::pair<DrawRank, Handle<Renderer>>::first);
    std::vector<Handle<Renderer>> renderers;
    renderers.reserve(ranked.size());
    for (auto& [rank, renderer] : ranked)
        renderers.push_back(std::move(renderer));
    return renderers;
}

std::vector<ImageEffect*> EffectsOf(const Camera& rCamera) {
    std::vector<ImageEffect*> effects;
    for (const Ptr<Component>& component : rCamera.Owner()->ComponentList())
        if (auto* effect = dynamic_cast<ImageEffect*>(component.get()); effect && component->IsActiveAndEnabled())
            effects.push_back(effect);
    return effects;
}

bool HasEffects(const Handle<Camera>& rCamera) {
    return !EffectsOf(*rCamera).empty();
}

void DrawCamera(const Camera& rCamera, RenderTexture* rTarget) {
    GraphicsState& state = Runtime::Local<GraphicsState>();
    DrawList& list = state.List;
    Collect(rCamera, list);
    Gpu& gpu = Gpu::Current();
    gpu.SetTarget(rTarget, rCamera.PixelRect());
    if (rCamera.ClearsBackground)
        gpu.Clear(rCamera.BackgroundColor);
    for (const Batch& batch : list.Batches()) {
        Guarded([&] { gpu.Draw(batch, list.View()); });
        state.Budget.NoteDrawn(batch.Picture);
    }
}

void ApplyEffects(const Camera& rCamera, Ptr<RenderTexture>& rPicture) {
    for (ImageEffect* effect : EffectsOf(rCamera)) {
        Guarded([&] {
            // The pool and rPicture both hold the source, so it cannot come back as the result.
            // Once replaced it is free again: a chain of effects can alternate between two
            // textures.
            Ptr<RenderTexture> result = Temporary(rPicture->Width(), rPicture->Height());
            effect->OnRenderImage(*rPicture, *result);
            // Reached only when the effect returns; if it throws, the picture before it stays.
            rPicture = std::move(result);
        });
    }
}

} // namespace

DrawRank RankOf(const Renderer& rRenderer, const Camera& rCamera) {
    // A group's order and depth stand in for the renderer's own, which keeps its members together.
    // In a group of order 1, renderers of order 5 and 9 both stay below a lone renderer of order
    // 2.
    if (const Handle<SortingGroup> group = rRenderer.Owner()->GetComponentInParent<SortingGroup>())
        return {group->SortingOrder, group->DepthAlong(rCamera.SortAxis), rRenderer.SortingOrder};
    // Negated so that the farther comes first: along an axis of (0, 0, 1), z of 10 and 2 give -10
    // and -2.
    return {rRenderer.SortingOrder, -glm::dot(rRenderer.Owner()->Position(), rCamera.SortAxis)};
}

std::vector<Handle<Camera>> CamerasByDepth() {
    std::vector<Handle<Camera>> cameras = Camera::Running();
    std::ranges::stable_sort(cameras, {}, [](const Handle<Camera>& rCamera) { return rCamera->Depth; });
    return cameras;
}

void Collect(const Camera& rCamera, DrawList& rList) {
    rList.Begin(rCamera.WorldRect(), rCamera.PixelsPerUnit());
    // The handle is tested again at its turn, for one that an earlier Draw has emptied.
    for (const Handle<Renderer>& renderer : RenderersBackToFront(rCamera))
        if (renderer)
            Guarded([&] { renderer->Draw(rList, rCamera); });
    DebugLines::Draw(rList, rCamera);
}

void DrawScene() {
    Gpu& gpu = Gpu::Current();
    GraphicsState& state = Runtime::Local<GraphicsState>();
    const std::int64_t callsBefore = gpu.DrawCalls();
    // A texture taken in one frame is spare in the next and let go at the start of the third,
    // unless asked for again.
    state.Spare = std::exchange(state.Used, {});

    // An effect has to read the picture, which it cannot do from the window.
    const std::vector<Handle<Camera>> cameras = CamerasByDepth();
    Ptr<RenderTexture> picture;
    if (std::ranges::any_of(cameras, HasEffects))
        picture = Temporary(Screen::Width(), Screen::Height());

    gpu.SetTarget(picture.get(), WholeScreen());
    // Only the first camera matters here: if it clears the whole screen, nothing older shows
    // through.
    if (cameras.empty() || !cameras[0]->ClearsBackground || cameras[0]->PixelRect() != WholeScreen())
        gpu.Clear(Color::Black);
    for (const Handle<Camera>& camera : cameras) {
        DrawCamera(*camera, picture.get());
        // Run before the next camera draws, so effects rework what earlier cameras left but not
        // what later ones add.
        ApplyEffects(*camera, picture);
    }
    if (picture) {
        gpu.SetTarget(nullptr, WholeScreen());
        gpu.Fill(*picture, Material(), 0);
    }
    state.Budget.EndFrame();
    state.DrawCalls = static_cast<int>(gpu.DrawCalls() - callsBefore);
}

int DrawCalls() {
    return Runtime::Local<GraphicsState>().DrawCalls;
}

void Blit(Texture& rSource, RenderTexture& rDestination) {
    Blit(rSource, rDestination, Material());
}

void Blit(Texture& rSource, RenderTexture& rDestination, const Material& rLook, int nPass) {
    // The earlier target is not restored; DrawCamera sets its own each time.
    Gpu::Current().SetTarget(&rDestination, {Vec2(0), rDestination.Size()});
    Gpu::Current().Fill(rSource, rLook, nPass);
}

Ptr<RenderTexture> Temporary(int nWidth, int nHeight) {
    GraphicsState& state = Runtime::Local<GraphicsState>();
    // A use count of 1 means that only the pool still holds the texture. Sizes below 1 are sought
    // as 1.
    const auto isFree = [size = glm::max(Vec2(nWidth, nHeight), 1.0f)](const Ptr<RenderTexture>& rTexture) {
        return rTexture && rTexture.use_count() == 1 && rTexture->Size() == size;
    };
    if (const auto used = std::ranges::find_if(state.Used, isFree); used != state.Used.end())
        return *used;
    // The move leaves a null entry in Spare, which isFree skips.
    if (const auto spare = std::ranges::find_if(state.Spare, isFree); spare != state.Spare.end())
        return state.Used.emplace_back(std::move(*spare));
    return state.Used.emplace_back(std::make_shared<RenderTexture>(nWidth, nHeight));
}

} // namespace Orvane::Graphics
