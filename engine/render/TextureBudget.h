#pragma once

#include "engine/base/Ptr.h"

#include <vector>

namespace Orvane {

class Texture;

/// Bounds the memory of textures that are held but no longer drawn, such as the cats of planets left behind: it takes
/// the longest undrawn off the GPU. Those drawn in the latest frame stay, whatever they need.
class TextureBudget {
public:
    /// The stage and the main panel with room for a pop-up's own pictures.
    static constexpr std::size_t DefaultBytes = 60 << 20;

    explicit TextureBudget(std::size_t nBytes = DefaultBytes) : mBytes(nBytes) {}

    void NoteDrawn(const Ptr<Texture>& rTexture);
    void EndFrame();

private:
    struct Entry {
        std::weak_ptr<Texture> Picture;
        bool IsInThisFrame = true;
    };

    std::size_t mBytes;
    /// The latest drawn last.
    std::vector<Entry> mEntries;
};

} // namespace Orvane
