/*
 * Wraps GameSDK's advert callback so that repeated answers to one request cannot run the caller's
 * reward or continuation twice.
 */
#include "game/screens/common/RewardVideo.h"

#include "game/flow/sdk/GameSDK.h"

#include <utility>

namespace Game::RewardVideo {

// The flags are shared because GameSDK calls copies of a callback.

void Offer(const std::string& rLabel, std::function<void()> rReward, std::function<void()> rFailed) {
    // The answers failure, success, success run rFailed, then rReward, then nothing. The flag is
    // set before rReward runs, so a further answer during it is ignored too.
    GameSDK::Instance().AdShow(rLabel, [rReward, rFailed, isPaid = std::make_shared<bool>()](bool bSucceeded) {
        if (*isPaid)
            return;
        *isPaid = bSucceeded;
        if (bSucceeded)
            rReward();
        else if (rFailed)
            rFailed();
    });
}

void PlayBefore(const std::string& rLabel, std::function<void()> rThen) {
    GameSDK::Instance().AdShow(rLabel, [rThen, isAnswered = std::make_shared<bool>()](bool) {
        if (!std::exchange(*isAnswered, true))
            rThen();
    });
}

} // namespace Game::RewardVideo
