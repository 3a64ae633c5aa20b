#pragma once

#include <array>
#include <compare>
#include <cstdint>

namespace Orvane::Core::Math {

/// `Number` × 10^`Digit`, with about ten significant digits. Digits that do not fit are dropped, not rounded.
class SuperNumber {
public:
    /// The number of digits that Fill brings the mantissa up to.
    static constexpr std::uint16_t ValidDigit = 10;
    static constexpr std::array<std::int64_t, 12> CalcDigit = {
        1,         10,         100,         1'000,         10'000,         100'000,
        1'000'000, 10'000'000, 100'000'000, 1'000'000'000, 10'000'000'000, 100'000'000'000};

    SuperNumber() = default;
    SuperNumber(std::int64_t nNum, std::uint32_t nDigit) : mNumber(nNum), mDigit(nDigit) { Fill(); }

    std::int64_t Number() const { return mNumber; }
    std::uint32_t Digit() const { return mDigit; }
    /// The digits of the mantissa; 0 for a zero.
    std::uint32_t NumberDigit() const;

    /// Moves the exponent into the mantissa, as far as that has room.
    void Fill();
    /// Moves digits into the exponent until the mantissa is below 10^11.
    void Carry();

    /// Compares the stored forms, of which one value can have several.
    bool operator==(const SuperNumber&) const = default;
    /// Compares the values.
    std::weak_ordering operator<=>(const SuperNumber& rOther) const;

    SuperNumber operator+(const SuperNumber& rOther) const;
    /// Stops at zero.
    SuperNumber operator-(const SuperNumber& rLittle) const;
    SuperNumber operator*(std::uint32_t nFactor) const;

private:
    std::int64_t mNumber = 0;
    std::uint32_t mDigit = 0;
};

} // namespace Orvane::Core::Math
