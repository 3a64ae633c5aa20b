#include "engine/assets/LoadQueue.h"

#include "engine/base/Runtime.h"

namespace Orvane {
namespace {

/// Code that loads in an endless loop must not hang the frame.
constexpr int MostLoadsPerDrain = 2000;

} // namespace

LoadQueue& LoadQueue::Instance() {
    return Runtime::Local<LoadQueue>();
}

Task<> LoadQueue::Turn() {
    return mTurns.emplace_back().GetTask();
}

void LoadQueue::Drain() {
    for (int count = 0; count < MostLoadsPerDrain && IsPending(); ++count) {
        const CompletionSource<> turn = mTurns.front();
        mTurns.pop_front();
        turn.SetResult();
    }
}

} // namespace Orvane
