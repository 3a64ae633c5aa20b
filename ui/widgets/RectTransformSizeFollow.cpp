/*
 * Sizes its own rectangle from a target plus padding, with an optional cap for each axis, reading
 * everything anew on each call.
 */
#include "ui/widgets/RectTransformSizeFollow.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane::UI {

void RectTransformSizeFollow::Describe(TypeBuilder<RectTransformSizeFollow>& rType) {
    using Self = RectTransformSizeFollow;
    rType.Field("FollowTarget", &Self::FollowTarget)
        .Field("PaddingRect", &Self::PaddingRect)
        .Field("LimitMaxWidth", &Self::LimitMaxWidth)
        .Field("MaxWidth", &Self::MaxWidth)
        .Field("LimitMaxHeight", &Self::LimitMaxHeight)
        .Field("MaxHeight", &Self::MaxHeight);
}

void RectTransformSizeFollow::Follow() const {
    const Handle<RectTransform> own = Owner()->GetComponent<RectTransform>();
    if (!FollowTarget || !own)
        return;
    // The caps apply after the padding: a target of 300 by 40 with padding 20 by 10 makes 320 by
    // 50, and a MaxWidth of 250 cuts that to 250 by 50.
    const Vec2 size = FollowTarget->Size() + PaddingRect.Size;
    own->SetSize(Horizontal, LimitMaxWidth ? std::min(size.x, static_cast<float>(MaxWidth)) : size.x);
    own->SetSize(Vertical, LimitMaxHeight ? std::min(size.y, static_cast<float>(MaxHeight)) : size.y);
}

} // namespace Orvane::UI
