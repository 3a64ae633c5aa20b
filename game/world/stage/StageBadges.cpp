/*
 * Draws the badges that StageRoot reports as shown, one textured quad each, in the space of this
 * component's layer. The quads are rebuilt on every draw from the badges' current places, so
 * nothing has to be told when a cat moves.
 */
#include "game/world/stage/StageBadges.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/world/stage/StageCatObject.h"
#include "game/world/stage/StageRoot.h"

namespace Game {

void StageBadges::Describe(TypeBuilder<StageBadges>&) {}

void StageBadges::Draw(DrawList& rList, const DrawState& rState) {
    if (!StageRoot::HasInstance())
        return;
    const StageRoot& stage = StageRoot::Instance();
    const Handle<RectTransform> layer = Owner()->GetComponent<RectTransform>();
    const std::vector<StageRoot::ShownBadge> badges = stage.ShownBadges();
    // All quads exist before the first one is appended, so none of them moves in memory during the
    // loop.
    mQuads.resize(badges.size());
    const Mat4 toWorld = rState.Distortion * Owner()->LocalToWorld();
    // The stage's camera and the interface both look straight on, so the stage maps onto the layer by a scale and a
    // shift.
    const Vec2 origin = stage.TransformChildVectorToUI(Vec3(0), layer);
    // If (0, 0) maps to (100, 50) and (1, 1) to (180, 130), the scale is (80, 80), and a badge at
    // x = 2 lands at 100 + 2 * 80 = 260.
    const Vec2 scale = stage.TransformChildVectorToUI(Vec3(1, 1, 0), layer) - origin;
    for (size_t index = 0; index < badges.size(); ++index) {
        const StageRoot::ShownBadge& badge = badges[index];
        Mesh& quad = mQuads[index];
        quad.Clear();
        // The renderer's tint goes into the quad itself, while the layer's own tint goes along
        // with the draw below.
        quad.AddQuad({origin + badge.Place.Min * scale, badge.Place.Size * scale}, badge.Picture->OuterUv(),
                     Color32::From(badge.Cat->SpNum->Tint));
        rList.Append(quad, toWorld, {.Picture = badge.Picture->GetTexture(), .Tint = rState.Tint, .Clip = rState.Clip});
    }
}

} // namespace Game
