#pragma once

#include "engine/ui/RectTransform.h"

namespace Orvane::UI {

/// Keeps its object's rectangle as large as another plus a margin.
class RectTransformSizeFollow : public Component {
public:
    static void Describe(TypeBuilder<RectTransformSizeFollow>& rType);

    void Follow() const;

    Handle<RectTransform> FollowTarget;
    /// Only its size counts.
    Rect PaddingRect;
    bool LimitMaxWidth = false;
    int MaxWidth = 0;
    bool LimitMaxHeight = false;
    int MaxHeight = 0;

private:
    void OnEnable() override { Follow(); }
    void OnFrame() override { Follow(); }
    void OnDisable() override { Follow(); }
};

} // namespace Orvane::UI
