/*
 * Answers queries from the engine's input, reading the axes by name and translating actions
 * through a fixed table of keys.
 */
#pragma once

#include "core/collections/Dict.h"
#include "engine/input/Input.h"
#include "framework/input/BaseInput.h"

namespace Orvane::Framework {

/// The keyboard as a source.
class KeyboardInput : public BaseInput {
public:
    float Horizontal() const override { return Input::Axis("Horizontal"); }
    float Vertical() const override { return Input::Axis("Vertical"); }
    // The table is checked before it is read, so a value without an entry, such as 3 for Jump and
    // Attack together, counts as not pressed.
    bool IsKeyDown(InputKey nKey) const override { return mKeys.ContainsKey(nKey) && Input::WentDown(mKeys[nKey]); }
    bool IsKeyUp(InputKey nKey) const override { return mKeys.ContainsKey(nKey) && Input::WentUp(mKeys[nKey]); }
    bool IsKey(InputKey nKey) const override { return mKeys.ContainsKey(nKey) && Input::IsHeld(mKeys[nKey]); }

private:
    // Every InputKey has one entry; a new one left out here would read as never pressed.
    Core::Dict<InputKey, Key> mKeys{
        {InputKey::Jump, Key::Space},     {InputKey::Attack, Key::C},       {InputKey::Run, Key::LeftShift},
        {InputKey::Skill1, Key::Keypad1}, {InputKey::Skill2, Key::Keypad2}, {InputKey::Skill3, Key::Keypad3},
        {InputKey::Skill4, Key::Keypad4}, {InputKey::Skill5, Key::R},       {InputKey::Skill6, Key::F},
    };
};

} // namespace Orvane::Framework
