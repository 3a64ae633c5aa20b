/*
 * Keeps textures in the order of their last drawing, and at the end of a frame walks back from the
 * latest, adding up their sizes against the budget.
 */
#include "engine/render/TextureBudget.h"

#include "engine/render/Texture.h"

#include <ranges>
#include <utility>

namespace Orvane {

void TextureBudget::NoteDrawn(const Ptr<Texture>& rTexture) {
    std::erase_if(mEntries, [&](const Entry& rEntry) { return rEntry.Picture.lock() == rTexture; });
    mEntries.push_back({rTexture});
}

void TextureBudget::EndFrame() {
    std::size_t bytes = 0;
    for (Entry& entry : mEntries | std::views::reverse) {
        const Ptr<Texture> texture = entry.Picture.lock();
        if (!texture)
            continue;
        bytes += sizeof(Color32) * texture->Width() * texture->Height();
        // The exchange stands first so that the mark is cleared even within the budget. With 60
        // MiB, undrawn textures of 40, 15 and 10 MiB add up to 40, 55 and 65, so only the third
        // leaves.
        if (!std::exchange(entry.IsInThisFrame, false) && bytes > mBytes) {
            texture->LeaveGpu();
            entry.Picture.reset();
        }
    }
    std::erase_if(mEntries, [](const Entry& rEntry) { return rEntry.Picture.expired(); });
}

} // namespace Orvane
