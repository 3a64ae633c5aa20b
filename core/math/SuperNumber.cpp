/*
 * Does decimal arithmetic on a 64-bit mantissa and a power-of-ten exponent. Sums and differences
 * bring both operands to the exponent of the leading one and are worked out in 128 bits, after
 * which Narrowed cuts the result back to 64. An operand ten or more decimal places below the other
 * is left out. The two-argument constructor runs Fill, so results built through it have their
 * mantissa topped up again.
 */
#include "core/math/SuperNumber.h"

#include <algorithm>
#include <cstdlib>

namespace Orvane::Core::Math {
namespace {

/// Holds any sum of two mantissas and any product of one with a factor.
using Wide = __int128;

constexpr int Base = 10;

SuperNumber Narrowed(Wide nMantissa, std::uint32_t nExponent) {
    // The cast changes the value exactly while it does not fit 64 bits. Each digit dropped raises
    // the exponent by one.
    for (; nMantissa != static_cast<std::int64_t>(nMantissa); nMantissa /= Base)
        ++nExponent;
    return {static_cast<std::int64_t>(nMantissa), nExponent};
}

SuperNumber Carried(SuperNumber rNumber) {
    rNumber.Carry();
    return rNumber;
}

/// The place of the leading digit; a zero has none, whatever its exponent.
std::int64_t Magnitude(const SuperNumber& rNumber) {
    return rNumber.Number() == 0 ? 0 : std::int64_t{rNumber.Digit()} + rNumber.NumberDigit();
}

/// The mantissa that the number has under another exponent, which is within a few dozen places of its own.
Wide MantissaAt(const SuperNumber& rNumber, std::uint32_t nExponent) {
    Wide mantissa = rNumber.Number();
    // Going up cuts low digits, and going down appends zeros. The test for zero ends either loop
    // early, so a zero with a huge exponent costs no steps.
    for (std::uint32_t exponent = rNumber.Digit(); mantissa != 0 && exponent < nExponent; ++exponent)
        mantissa /= Base;
    for (std::uint32_t exponent = rNumber.Digit(); mantissa != 0 && exponent > nExponent; --exponent)
        mantissa *= Base;
    return mantissa;
}

bool AreFarApart(const SuperNumber& rFirst, const SuperNumber& rSecond) {
    return std::abs(Magnitude(rFirst) - Magnitude(rSecond)) >= SuperNumber::ValidDigit;
}

/// The operand whose exponent the result takes: the higher one, unless a negative one has more digits.
const SuperNumber& Leading(const SuperNumber& rFirst, const SuperNumber& rSecond) {
    if (Magnitude(rFirst) != Magnitude(rSecond))
        return Magnitude(rFirst) > Magnitude(rSecond) ? rFirst : rSecond;
    return rFirst >= rSecond ? rFirst : rSecond;
}

} // namespace

std::uint32_t SuperNumber::NumberDigit() const {
    std::uint32_t count = 0;
    for (std::int64_t rest = mNumber; rest != 0; rest /= Base)
        ++count;
    return count;
}

void SuperNumber::Fill() {
    const std::uint32_t room = ValidDigit - std::min<std::uint32_t>(NumberDigit(), ValidDigit);
    // 5 × 10^12 has one digit and room for nine more, so it becomes 5'000'000'000 × 10^3. 5 × 10^2
    // has only two places to give and becomes 500.
    const std::uint32_t places = std::min(mDigit, room);
    mNumber *= CalcDigit[places];
    mDigit -= places;
}

void SuperNumber::Carry() {
    // 123'456'789'012 has twelve digits, so it becomes 12'345'678'901 with the exponent one
    // higher, and the final 2 is lost.
    for (; mNumber / CalcDigit.back() != 0; mNumber /= Base)
        ++mDigit;
}

std::weak_ordering SuperNumber::operator<=>(const SuperNumber& rOther) const {
    const bool haveOneSign = (mNumber > 0 && rOther.mNumber > 0) || (mNumber < 0 && rOther.mNumber < 0);
    if (!haveOneSign)
        return mNumber <=> rOther.mNumber;
    if (Magnitude(*this) != Magnitude(rOther))
        return mNumber > 0 ? Magnitude(*this) <=> Magnitude(rOther) : Magnitude(rOther) <=> Magnitude(*this);
    // The lower exponent cuts no digits from either side. As the magnitudes are equal here, the
    // scaled mantissa grows only to the length of the other one.
    const std::uint32_t exponent = std::min(mDigit, rOther.mDigit);
    return MantissaAt(*this, exponent) <=> MantissaAt(rOther, exponent);
}

SuperNumber SuperNumber::operator+(const SuperNumber& rOther) const {
    const SuperNumber& leading = Leading(*this, rOther);
    // 10^10 has magnitude 11 and 1 has magnitude 1, so their sum stays 10^10. This also bounds the
    // distance that MantissaAt has to bridge.
    if (AreFarApart(*this, rOther))
        return {leading.mNumber, leading.mDigit};
    return Carried(Narrowed(MantissaAt(*this, leading.mDigit) + MantissaAt(rOther, leading.mDigit), leading.mDigit));
}

SuperNumber SuperNumber::operator-(const SuperNumber& rLittle) const {
    if (*this <= rLittle)
        return {};
    const SuperNumber& leading = Leading(*this, rLittle);
    // Since this number is the greater, rLittle can lead only as a large negative, and the result
    // is then its opposite: 1 - (-10^10) gives 10^10. Negating in 128 bits also works for the
    // lowest 64-bit value.
    if (AreFarApart(*this, rLittle))
        return Narrowed(&leading == this ? Wide{mNumber} : -Wide{rLittle.mNumber}, leading.mDigit);
    return Narrowed(MantissaAt(*this, leading.mDigit) - MantissaAt(rLittle, leading.mDigit), leading.mDigit);
}

SuperNumber SuperNumber::operator*(std::uint32_t nFactor) const {
    return Carried(Narrowed(Wide{mNumber} * nFactor, mDigit));
}

} // namespace Orvane::Core::Math
