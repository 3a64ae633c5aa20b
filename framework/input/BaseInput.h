#pragma once

#include "engine/base/Ptr.h"

#include <concepts>

namespace Orvane::Framework {

/// The values are flags, but only a single one maps to a key.
enum class InputKey {
    Jump = 1,
    Attack = 2,
    Run = 4,
    Skill1 = 8,
    Skill2 = 16,
    Skill3 = 32,
    Skill4 = 64,
    Skill5 = 128,
    Skill6 = 256,
};

/// A source of two axes and of action keys.
class BaseInput {
public:
    template <std::derived_from<BaseInput> T>
    static Ptr<T> Create() {
        return std::make_shared<T>();
    }

    virtual ~BaseInput() = default;

    virtual float Horizontal() const = 0;
    virtual float Vertical() const = 0;
    /// Pressed in this frame.
    virtual bool IsKeyDown(InputKey nKey) const = 0;
    /// Released in this frame.
    virtual bool IsKeyUp(InputKey nKey) const = 0;
    /// Held.
    virtual bool IsKey(InputKey nKey) const = 0;
};

} // namespace Orvane::Framework
