#pragma once

#include "core/async/AsyncRequest.h"
#include "engine/platform/Bytes.h"

namespace Orvane {
class HttpTransfer;
}

/// Reads a whole file by URL, be it in the application's own content or on a server.
namespace Orvane::Core::WWWAssist {

/// After a failure the request completes all the same, with IsDone false and no content.
struct LoaderRequest : AsyncRequest<LoaderRequest> {
    explicit LoaderRequest(std::string rUrl) : Url(std::move(rUrl)) {}

    /// Keeps the body of a transfer that has ended, unless it failed or was answered with an error status.
    void Receive(const HttpTransfer& rTransfer);

    std::string Url;
    std::string Text;
    Orvane::Bytes Bytes;
    bool IsDone = false;
    /// Why it is not done.
    std::string ErrorText;
};

Task<Ptr<LoaderRequest>> LoadFile(std::string rURL, std::function<void(float)> rProgress = nullptr);

/// Starts a bare transfer.
Ptr<HttpTransfer> Load(std::string rURL);
/// Lets go of a transfer and clears the variable.
void Destroy(Ptr<HttpTransfer>& rWww);
/// The same: a transfer carries only bytes, never a loaded bundle, so the flag has nothing to act on.
void Dispose(Ptr<HttpTransfer>& rWww, bool bIsUnloadAllLoadedObjects);

} // namespace Orvane::Core::WWWAssist
