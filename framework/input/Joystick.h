#pragma once

#include "core/TSingleton.h"

namespace Orvane::Framework {

/// The deflection of whatever on-screen stick a game provides.
class Joystick : public Core::TSingleton<Joystick> {
public:
    void Reset() { Set(0, 0); }
    void Set(float fX, float fY) {
        x = fX;
        y = fY;
    }

    float x = 0;
    float y = 0;

private:
    friend TSingleton;
    Joystick() = default;
};

} // namespace Orvane::Framework
