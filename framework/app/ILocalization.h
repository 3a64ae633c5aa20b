#pragma once

#include <string>

namespace Orvane::Framework {

/// Where LocalizationManager gets its texts.
class ILocalization {
public:
    virtual ~ILocalization() = default;

    virtual std::string GetMultiLanguage(int nMultiLangID) const = 0;
};

} // namespace Orvane::Framework
