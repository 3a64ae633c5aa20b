/*
 * Presents two sources as one: the axes combine both, while the keys come from the keyboard alone.
 */
#pragma once

#include "core/TSceneSingleton.h"
#include "framework/input/BaseInput.h"

namespace Orvane::Framework {

/// Keyboard and on-screen stick together.
class InputManager : public Core::TSceneSingleton<InputManager> {
public:
    /// From -1 to 1.
    float Horizontal() const { return Merged(&BaseInput::Horizontal); }
    float Vertical() const { return Merged(&BaseInput::Vertical); }

    // The stick is left out of all three key queries, because JoystickInput throws on them.
    bool IsKeyDown(InputKey nKey) const { return Deref(mKeyboardInput).IsKeyDown(nKey); }
    bool IsKeyUp(InputKey nKey) const { return Deref(mKeyboardInput).IsKeyUp(nKey); }
    bool IsKey(InputKey nKey) const { return Deref(mKeyboardInput).IsKey(nKey); }

protected:
    void OnWake() override;

private:
    float Merged(float (BaseInput::*rAxis)() const) const;

    // Both are null until OnWake has run on the instance, so a query before that throws NullError.
    Ptr<BaseInput> mKeyboardInput;
    Ptr<BaseInput> mJoystickInput;
};

} // namespace Orvane::Framework
