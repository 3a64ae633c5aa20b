#pragma once

#include "engine/assets/Asset.h"

#include <cstdint>
#include <vector>

namespace Orvane {

/// A sound: mono samples at one fixed rate.
class AudioClip : public Asset {
public:
    static constexpr int SampleRate = 44100;

    explicit AudioClip(std::vector<std::int16_t> rSamples) : mSamples(std::move(rSamples)) {}

    const std::vector<std::int16_t>& Samples() const { return mSamples; }
    /// In seconds.
    float Length() const { return static_cast<float>(mSamples.size()) / SampleRate; }

private:
    std::vector<std::int16_t> mSamples;
};

} // namespace Orvane
