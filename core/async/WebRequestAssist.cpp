/*
 * Awaits WWWAssist::LoadFile and logs the error text of a request that is not done, then returns
 * that same request either way.
 */
#include "core/async/WebRequestAssist.h"

#include "engine/base/Log.h"

namespace Orvane::Core::WebRequestAssist {

Task<Ptr<LoaderRequest>> DownloadFile(std::string rURL, std::function<void(float)> rDownloadProgress) {
    const Task<Ptr<LoaderRequest>> download = WWWAssist::LoadFile(std::move(rURL), std::move(rDownloadProgress));
    const Ptr<LoaderRequest> request = co_await download;
    if (!request->IsDone)
        Log::Info("{0}", request->ErrorText);
    co_return request;
}

} // namespace Orvane::Core::WebRequestAssist
