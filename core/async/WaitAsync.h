#pragma once

#include "core/async/AsyncRequest.h"

/// Waits that run as requests, on hosts of the CoroutineManager.
namespace Orvane::Core::WaitAsync {

struct WaitForSecondsRequest : AsyncRequest<WaitForSecondsRequest> {
    float Time = 0; ///< seconds of game time
};

struct WaitForEndOfFrameRequest : AsyncRequest<WaitForEndOfFrameRequest> {};

Task<Ptr<WaitForSecondsRequest>> WaitForSeconds(float fTime);
Task<Ptr<WaitForEndOfFrameRequest>> WaitForEndOfFrame();

} // namespace Orvane::Core::WaitAsync
