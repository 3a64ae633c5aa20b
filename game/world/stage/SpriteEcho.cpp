/*
 * Copies the source's current sprite to the renderer on its own object in every late frame; both
 * renderers have to exist.
 */
#include "game/world/stage/SpriteEcho.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Game {

void SpriteEcho::Describe(TypeBuilder<SpriteEcho>& rType) {
    rType.Field("Source", &SpriteEcho::Source);
}

void SpriteEcho::OnLateFrame() {
    Deref(Owner()->FindComponent<SpriteRenderer>()).SetSprite(Source->GetSprite());
}

} // namespace Game
