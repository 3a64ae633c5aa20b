/*
 * Gives each connection its service's next id, takes it off the service once when disposed, and
 * passes failures on only until then.
 */
#include "net/transport/AChannel.h"

#include "net/transport/AService.h"

namespace Orvane::Framework {

AChannel::AChannel(const Ptr<AService>& rService, Framework::ChannelType nType, IPEndPoint rRemoteAddress)
    : mId(Deref(rService).NewChannelId()), mChannelType(nType), mRemoteAddress(std::move(rRemoteAddress)),
      mService(rService) {}

void AChannel::Dispose() {
    if (std::exchange(mIsDisposed, true))
        return;
    // Remove disposes the channel too; the flag set above ends that nested call.
    if (const Ptr<AService> service = mService.lock())
        service->Remove(mId);
}

void AChannel::OnError(int nError) {
    if (!mIsDisposed)
        ErrorCallback.Invoke(Share(this), nError);
}

} // namespace Orvane::Framework
