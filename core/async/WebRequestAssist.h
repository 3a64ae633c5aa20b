#pragma once

#include "core/async/WWWAssist.h"

namespace Orvane::Core::WebRequestAssist {

using LoaderRequest = WWWAssist::LoaderRequest;

/// An HTTP GET. A failure or an error status is logged as information, and completes the request with IsDone false.
Task<Ptr<LoaderRequest>> DownloadFile(std::string rURL, std::function<void(float)> rDownloadProgress = nullptr);

} // namespace Orvane::Core::WebRequestAssist
