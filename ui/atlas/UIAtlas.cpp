#include "ui/atlas/UIAtlas.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane::UI {

void UIAtlas::Describe(TypeBuilder<UIAtlas>& rType) {
    rType.Field("Mode", &UIAtlas::Mode).Field("ABName", &UIAtlas::ABName).Field("Sprites", &UIAtlas::Sprites);
}

} // namespace Orvane::UI
