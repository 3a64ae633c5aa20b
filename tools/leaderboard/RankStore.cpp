/*
 * Counts text as sound when it fits the cap and re-encodes to identical bytes.
 */
#include "tools/leaderboard/RankStore.h"

#include "engine/base/Utf8.h"

namespace Game::Leaderboard {

bool RankStore::IsSoundText(const std::string& rText) {
    return rText.size() <= LongestText && Orvane::Utf8::Encode(Orvane::Utf8::Decode(rText)) == rText;
}

} // namespace Game::Leaderboard
