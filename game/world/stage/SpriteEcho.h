#pragma once

#include "engine/scene/Component.h"
#include "ui/GameNamespace.h"

namespace Orvane {
class SpriteRenderer;
}

namespace Game {

/// Has the sprite renderer on its object show whatever another one shows.
class SpriteEcho : public Component {
public:
    static void Describe(TypeBuilder<SpriteEcho>& rType);

    Handle<SpriteRenderer> Source;

private:
    void OnLateFrame() override;
};

} // namespace Game
