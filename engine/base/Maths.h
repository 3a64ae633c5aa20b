#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Orvane {

/// These are not zeroed by default: write `Vec2 position{0};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat NoRotation{1, 0, 0, 0};

/// Components from 0 to 1, alpha not premultiplied.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    static const Color White, Black, Clear;

    constexpr Color WithAlpha(float fAlpha) const { return {R, G, B, fAlpha}; }
    constexpr Color operator+(const Color& rOther) const {
        return {R + rOther.R, G + rOther.G, B + rOther.B, A + rOther.A};
    }
    constexpr Color operator*(const Color& rOther) const {
        return {R * rOther.R, G * rOther.G, B * rOther.B, A * rOther.A};
    }
    constexpr Color operator*(float fFactor) const { return {R * fFactor, G * fFactor, B * fFactor, A * fFactor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// An upright rectangle; Min is its bottom left corner.
struct Rect {
    Vec2 Min{0};
    Vec2 Size{0};

    static Rect FromCorners(Vec2 rFirst, Vec2 rSecond) {
        return {glm::min(rFirst, rSecond), glm::abs(rSecond - rFirst)};
    }

    Vec2 Max() const { return Min + Size; }
    Vec2 Center() const { return Min + Size * 0.5f; }
    /// The point at those fractions of the width and the height.
    Vec2 At(Vec2 rFraction) const { return Min + Size * rFraction; }
    bool IsEmpty() const { return Size.x <= 0 || Size.y <= 0; }
    bool Contains(Vec2 rPoint) const {
        return rPoint.x >= Min.x && rPoint.y >= Min.y && rPoint.x < Max().x && rPoint.y < Max().y;
    }
    Rect Intersection(const Rect& rOther) const {
        const Vec2 low = glm::max(Min, rOther.Min);
        return {low, glm::max(glm::min(Max(), rOther.Max()) - low, Vec2(0))};
    }
    /// The upright rectangle around this one's transformed corners.
    Rect Transformed(const Mat4& rMatrix) const;
    bool operator==(const Rect&) const = default;
};

inline Vec3 TransformPoint(const Mat4& rMatrix, Vec3 rPoint) {
    return rMatrix * Vec4(rPoint, 1);
}

inline float Clamp01(float fValue) {
    return std::clamp(fValue, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& rFrom, const T& rTo, float fFraction) {
    return rFrom * (1 - fFraction) + rTo * fFraction;
}

template <class T>
T Lerp(const T& rFrom, const T& rTo, float fFraction) {
    return LerpUnclamped(rFrom, rTo, Clamp01(fFraction));
}

/// Where a value lies between two others, from 0 to 1; 0 when they are equal.
inline float InverseLerp(float fFrom, float fTo, float fValue) {
    return fFrom == fTo ? 0 : Clamp01((fValue - fFrom) / (fTo - fFrom));
}

/// One step of a critically damped spring that takes about fSmoothTime to arrive and never overshoots.
float SmoothDamp(float fCurrent, float fTarget, float& rVelocity, float fSmoothTime, float fDeltaTime);

/// The rotation by those degrees about the x, y and z axes.
inline Quat FromEulerDegrees(Vec3 rDegrees) {
    return Quat(glm::radians(rDegrees));
}

} // namespace Orvane
