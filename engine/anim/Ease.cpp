#include "engine/anim/Ease.h"

#include "engine/base/Maths.h"

namespace Orvane {
namespace {

/// Goes a tenth below zero first.
float WindUp(float fTime) {
    constexpr float Pull = 1.7f;
    return fTime * fTime * (1 + Pull * (fTime - 1));
}

/// A ball dropped from 0 onto 1, in units of the time of its fall. Each hop lasts half as long as the one before.
float Bounce(float fFraction) {
    constexpr float WholeTime = 2.75f;
    float time = fFraction * WholeTime;
    if (time < 1)
        return time * time;
    time -= 1;
    float hop = 1;
    while (time > hop) {
        time -= hop;
        hop /= 2;
    }
    return 1 - time * (hop - time);
}

} // namespace

float Eased(Ease nEase, float fFraction) {
    const float done = Clamp01(fFraction);
    const float left = 1 - done;
    switch (nEase) {
    case Ease::Linear: break;
    case Ease::Step: return std::floor(done);
    case Ease::In: return done * done;
    case Ease::Out: return 1 - left * left;
    case Ease::InOut: return glm::smoothstep(0.0f, 1.0f, done);
    case Ease::InBack: return WindUp(done);
    case Ease::OutBack: return 1 - WindUp(left);
    case Ease::OutBounce: return Bounce(done);
    }
    return done;
}

} // namespace Orvane
