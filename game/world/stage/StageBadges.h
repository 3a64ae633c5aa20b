#pragma once

#include "engine/render/Mesh.h"
#include "engine/ui/UiComponent.h"
#include "ui/GameNamespace.h"

#include <vector>

namespace Game {

/// Draws the level badges of the stage's cats in the interface, where the stage shows them and in their renderers'
/// tints: one layer over the cats, the boxes and whatever lies below it in the interface, such as the floating amounts
/// of gold. Every badge of a map comes from its planet's atlas, so they all take one draw call.
class StageBadges : public UiComponent {
public:
    static void Describe(TypeBuilder<StageBadges>& rType);

    void Draw(DrawList& rList, const DrawState& rState) override;

private:
    /// One for each badge, so that each is batched by its own bounds.
    std::vector<Mesh> mQuads;
};

} // namespace Game
