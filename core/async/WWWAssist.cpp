/*
 * Loads a URL as an awaitable request. LoadFile starts Fetch as the request's routine; Fetch polls
 * the transfer once a frame, lets Receive sort the outcome into content or error text, and then
 * ends the request.
 */
#include "core/async/WWWAssist.h"

#include "engine/http/HttpTransfer.h"
#include "engine/task/Wait.h"

namespace Orvane::Core::WWWAssist {
namespace {

constexpr long FirstSuccessStatus = 200;
constexpr long LastSuccessStatus = 299;

Routine Fetch(Ptr<LoaderRequest> rRequest) {
    const Ptr<HttpTransfer> transfer = Load(rRequest->Url);
    while (!transfer->IsDone())
        co_await Wait::NextFrame();
    rRequest->Receive(*transfer);
    // Called after a failed transfer too, as a request without SetResult would stay pending.
    rRequest->SetResult();
}

} // namespace

void LoaderRequest::Receive(const HttpTransfer& rTransfer) {
    const long status = rTransfer.ResponseCode();
    // Tested first, since a transfer that failed on the network may have no real status.
    if (rTransfer.IsNetworkError()) {
        ErrorText = rTransfer.ErrorText();
    } else if (status < FirstSuccessStatus || status > LastSuccessStatus) {
        // A 304 lands here as well as a 404.
        ErrorText = fmt::format("{0} was answered with status {1}", Url, status);
    } else {
        Bytes = rTransfer.Body();
        Text = rTransfer.Text();
        IsDone = true;
    }
}

Task<Ptr<LoaderRequest>> LoadFile(std::string rURL, std::function<void(float)> rProgress) {
    const auto request = std::make_shared<LoaderRequest>(std::move(rURL));
    return request->Start(Fetch(request), std::move(rProgress));
}

Ptr<HttpTransfer> Load(std::string rURL) {
    return HttpTransfer::Get(std::move(rURL));
}

void Destroy(Ptr<HttpTransfer>& rWww) {
    rWww = nullptr;
}

void Dispose(Ptr<HttpTransfer>& rWww, bool) {
    Destroy(rWww);
}

} // namespace Orvane::Core::WWWAssist
