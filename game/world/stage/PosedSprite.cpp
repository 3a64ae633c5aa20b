/*
 * Draws a sprite through a pose built anew on each draw; without a sprite it draws nothing.
 */
#include "game/world/stage/PosedSprite.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"

#include <glm/ext/matrix_transform.hpp>

namespace Game {

void PosedSprite::Describe(TypeBuilder<PosedSprite>& rType) {
    rType.Field("Lift", &PosedSprite::Lift).Field("Lean", &PosedSprite::Lean).Field("Stretch", &PosedSprite::Stretch);
}

void PosedSprite::Draw(DrawList& rList, const Camera&) {
    if (!GetSprite())
        return;
    const float feet = GetSprite()->Bounds().Min.y;
    // The steps act on the sprite in reverse: feet to the origin, stretch, lean, then back up by
    // feet plus Lift.
    Mat4 pose = glm::translate(Mat4(1), Vec3(0, feet + Lift, 0));
    pose = glm::rotate(pose, glm::radians(Lean), Vec3(0, 0, 1));
    pose = glm::scale(pose, Vec3(Stretch, 1));
    DrawPosed(rList, glm::translate(pose, Vec3(0, -feet, 0)));
}

} // namespace Game
