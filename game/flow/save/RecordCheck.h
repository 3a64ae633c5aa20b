#pragma once

#include "engine/base/Errors.h"
#include "ui/GameNamespace.h"

#include <fmt/format.h>

#include <limits>
#include <string_view>

/// Tests of the values of a record that was read. Each throws FormatError naming the field and its value, so that the
/// log tells what was damaged.
namespace Game::RecordCheck {

template <class T>
void InRange(std::string_view rField, T value, T least, T most) {
    // Written so that NaN fails too.
    if (!(value >= least && value <= most))
        throw FormatError("{0} is {1}, outside {2} to {3}.", rField, value, least, most);
}

template <class T>
void NotNegative(std::string_view rField, T value) {
    InRange(rField, value, T{}, std::numeric_limits<T>::max());
}

/// rWhy says what the value fails, as in "which has no row in the cat table".
template <class T>
void Holds(bool bHolds, std::string_view rField, T value, std::string_view rWhy) {
    if (!bHolds)
        throw FormatError("{0} is {1}, {2}.", rField, value, rWhy);
}

/// The name of a field of a list's element, as in "TechList[2].Level".
inline std::string Element(std::string_view rList, std::size_t nIndex, std::string_view rField) {
    return fmt::format("{0}[{1}].{2}", rList, nIndex, rField);
}

} // namespace Game::RecordCheck
