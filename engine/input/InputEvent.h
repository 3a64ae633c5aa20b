#pragma once

#include "engine/base/Maths.h"
#include "engine/input/Key.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Orvane {

enum class MouseButton { Left, Right, Middle };
enum class FingerAction { Press, Move, Lift };

struct FingerEvent {
    std::int64_t Finger; ///< any number that tells it from the other fingers that are down
    FingerAction Action;
    Vec2 Position;
};

struct MouseMoveEvent {
    Vec2 Position;
};

struct MouseButtonEvent {
    MouseButton Button;
    bool IsDown;
    Vec2 Position;
};

struct WheelEvent {
    Vec2 Notches;
};

/// A held key repeats by going down again.
struct KeyEvent {
    Key Code;
    bool IsDown;
};

struct TextEvent {
    std::string Text;
};

/// The releases will go to another window, so everything counts as let go.
struct FocusLostEvent {};

/// Something that the player did. Positions are screen points.
using InputEvent =
    std::variant<FingerEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, KeyEvent, TextEvent, FocusLostEvent>;

} // namespace Orvane
