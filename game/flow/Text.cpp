/*
 * Fetches texts by their ID from the framework's LocalizationManager.
 */
#include "game/flow/Text.h"

#include "framework/app/LocalizationManager.h"

namespace Game::Text {

std::string Get(int nTextID) {
    return Orvane::Framework::LocalizationManager::Instance().GetMultiLanguage(nTextID);
}

} // namespace Game::Text
