#pragma once

#include "engine/base/Maths.h"

#include <string>
#include <string_view>

namespace Orvane::Drive {

/// Reads one line of a script from left to right. Whatever is missing or malformed throws FormatError.
class Arguments {
public:
    explicit Arguments(std::string_view rLine);

    bool IsEmpty() const { return mRest.empty(); }
    bool NextIsNumber() const;

    /// Up to the next space, or whatever stands between double quotes.
    std::string Word();
    double Number();
    Vec2 Point();
    /// The rest of the line, without the double quotes around it if it has any; \n in it is a line feed.
    std::string Rest();
    void ExpectEnd() const;

private:
    std::string_view mRest;
};

} // namespace Orvane::Drive
