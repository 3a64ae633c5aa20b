#pragma once

#include "engine/base/Errors.h"
#include "framework/input/BaseInput.h"
#include "framework/input/Joystick.h"

namespace Orvane::Framework {

/// The on-screen stick as a source. It has no keys: asking for one throws NotImplementedError.
class JoystickInput : public BaseInput {
public:
    float Horizontal() const override { return Joystick::Instance().x; }
    float Vertical() const override { return Joystick::Instance().y; }
    bool IsKeyDown(InputKey) const override { ThrowNoKeys(); }
    bool IsKeyUp(InputKey) const override { ThrowNoKeys(); }
    bool IsKey(InputKey) const override { ThrowNoKeys(); }

private:
    [[noreturn]] static void ThrowNoKeys() { throw NotImplementedError("The joystick has no keys."); }
};

} // namespace Orvane::Framework
