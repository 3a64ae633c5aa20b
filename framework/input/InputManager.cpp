/*
 * Creates both input sources on waking and adds up their axes.
 */
#include "framework/input/InputManager.h"

#include "framework/input/JoystickInput.h"
#include "framework/input/KeyboardInput.h"

namespace Orvane::Framework {

void InputManager::OnWake() {
    TSceneSingleton::OnWake();
    // A duplicate stops here and gets no sources.
    if (!IsInstance())
        return;
    mKeyboardInput = BaseInput::Create<KeyboardInput>();
    mJoystickInput = BaseInput::Create<JoystickInput>();
}

float InputManager::Merged(float (BaseInput::*rAxis)() const) const {
    // Keyboard 0.8 and stick 0.5 give 1, not 1.3, and opposite deflections cancel out.
    return std::clamp(std::invoke(rAxis, Deref(mKeyboardInput)) + std::invoke(rAxis, Deref(mJoystickInput)), -1.0f,
                      1.0f);
}

} // namespace Orvane::Framework
