#pragma once

#include "framework/app/ILocalization.h"
#include "game/flow/tables/RofManager.h"

namespace Game {

/// Gives the framework its texts from the language table.
class GameLocalization : public ILocalization {
public:
    std::string GetMultiLanguage(int nMultiLangID) const override {
        return RofManager::Instance().GetMultiLanguage(nMultiLangID);
    }
};

} // namespace Game
