#pragma once

#include "core/TSceneSingleton.h"
#include "framework/input/MouseTouchMonitor.h"

#include <optional>

namespace Orvane::Framework {

/// The touches of this frame.
class TouchInput : public Core::TSceneSingleton<TouchInput> {
public:
    static void Describe(TypeBuilder<TouchInput>& rType);

    int TouchCount();
    /// Nothing when there is no such touch.
    std::optional<TouchObject> GetTouch(int nIndex) const;

    /// What TouchCount gave last.
    int touchCount = 0;
    Handle<MouseTouchMonitor> mouseTouchMonitor;
};

} // namespace Orvane::Framework
