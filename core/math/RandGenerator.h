#pragma once

#include <cstdint>

namespace Orvane::Core {

/// A xorshift generator that gives the same sequence for the same seed everywhere. A copy goes on with that sequence.
class RandGenerator {
public:
    explicit RandGenerator(std::uint32_t nSeed) { SetSeed(nSeed); }

    /// The first word of the state, which is the seed until the first draw.
    std::uint32_t GetSeed() const { return mX; }

    /// From nMin towards nMax, which is left out and may be the lower one. Equal bounds draw nothing.
    int Range(int nMin, int nMax);
    /// Both bounds can come up, and they may be in either order.
    float Range(float fMin, float fMax);
    float Range01() { return GetFloat(); }

    /// From -1 to 1.
    float GetSignedFloat() { return 2 * GetFloat() - 1; }
    /// The low 23 bits as a real from 0 to 1, both included.
    static float GetFloatFromInt(std::uint32_t nValue);
    /// The high 17 bits.
    static std::uint32_t GetByteFromInt(std::uint32_t nValue);

private:
    void SetSeed(std::uint32_t nSeed);
    std::uint32_t Get();
    float GetFloat() { return GetFloatFromInt(Get()); }

    std::uint32_t mX, mY, mZ, mW;
};

} // namespace Orvane::Core
