/*
 * Turns engine waits into requests: each function makes one and starts CompleteAfter, which
 * completes it once the wait is over.
 */
#include "core/async/WaitAsync.h"

#include "engine/task/Wait.h"

namespace Orvane::Core::WaitAsync {
namespace {

// Both arguments are taken by value, so the suspended routine keeps them itself.
template <class TRequest>
Routine CompleteAfter(Task<> rWait, Ptr<TRequest> rRequest) {
    co_await rWait;
    rRequest->SetResult();
}

} // namespace

Task<Ptr<WaitForSecondsRequest>> WaitForSeconds(float fTime) {
    const auto request = std::make_shared<WaitForSecondsRequest>();
    request->Time = fTime;
    return request->Start(CompleteAfter(Wait::Seconds(fTime), request));
}

Task<Ptr<WaitForEndOfFrameRequest>> WaitForEndOfFrame() {
    const auto request = std::make_shared<WaitForEndOfFrameRequest>();
    return request->Start(CompleteAfter(Wait::EndOfFrame(), request));
}

} // namespace Orvane::Core::WaitAsync
