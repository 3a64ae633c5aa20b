#pragma once

#include "core/TSingleton.h"
#include "engine/base/Ptr.h"
#include "framework/app/ILocalization.h"

namespace Orvane::Framework {

/// Turns a text ID into the text to show.
class LocalizationManager : public Core::TSingleton<LocalizationManager> {
public:
    void Initialize(Ptr<ILocalization> rLocal) { mLocal = std::move(rLocal); }

    /// Without a provider, the ID itself.
    std::string GetMultiLanguage(int nMultiLangID) const {
        return mLocal ? mLocal->GetMultiLanguage(nMultiLangID) : std::to_string(nMultiLangID);
    }

private:
    friend TSingleton;
    LocalizationManager() = default;

    Ptr<ILocalization> mLocal;
};

} // namespace Orvane::Framework
