#pragma once

#include <functional>
#include <string>

/// Rewarded videos as the screens ask for them. GameSDK may answer one request several times, with a failure before a
/// success or with two successes; here a request pays at most once. The label names the request in the analytics.
/// An answer may come after its screen has closed, so a callback must own whatever it uses.
namespace Game::RewardVideo {

/// rReward runs at the first success; rFailed at each failure before it.
void Offer(const std::string& rLabel, std::function<void()> rReward, std::function<void()> rFailed = nullptr);
/// rThen runs at the first answer, whichever it is.
void PlayBefore(const std::string& rLabel, std::function<void()> rThen);

} // namespace Game::RewardVideo
