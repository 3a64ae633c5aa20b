#pragma once

#include "engine/scene/Component.h"
#include "framework/input/TouchObject.h"

namespace Orvane::Framework {

/// Presents the left mouse button as a touch. While it is held, phase, time and movement describe the frame before.
class MouseTouchMonitor : public Component {
public:
    static constexpr int MouseFingerId = -1000;

    bool IsTouched() const { return mIsTouched; }

    TouchObject TouchObj;

protected:
    void OnFrame() override;

private:
    void Follow();
    void Report(TouchPhase nPhase);

    /// Seconds since the press.
    float mCurTime = 0;
    float mLastTime = 0;
    Vec2 mCurPos{0};
    Vec2 mLastPos{0};
    bool mIsTouched = false;
};

} // namespace Orvane::Framework
