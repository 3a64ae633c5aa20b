#pragma once

#include "core/async/CoroutineRequest.h"
#include "core/json/JsonNode.h"

namespace Game::Net {

/// Sends JSON over HTTP and reads JSON back. An exchange does not depend on the client that started it.
class NetworkClientHttp {
public:
    using JsonPtr = Orvane::Ptr<Orvane::Core::JsonNode>;

    /// A longer reply is an error.
    static constexpr std::size_t LargestReply = 256 * 1024;

    /// One exchange: `co_await request->Finished()`.
    struct LoaderRequest : Orvane::Core::CoroutineRequest<LoaderRequest> {
        std::string Uri;
        JsonPtr Request; ///< none for a GET
        JsonPtr Result;  ///< none after an error, and for a reply that is empty or no JSON
        /// No whole reply came, or its status was outside 2xx.
        bool IsError = false;
        std::int64_t ErrorCode = 0; ///< the status of a failed exchange; 0 when there was none
    };

    /// In seconds; with 0, the default, a request waits for as long as its connection lasts.
    void Initialize(int nTimeOut) { mTimeOut = nTimeOut; }

    /// Members named "param" are sent as "params".
    Orvane::Ptr<LoaderRequest> Post(std::string rUri, JsonPtr rJsonNode) const;
    Orvane::Ptr<LoaderRequest> Get(std::string rUri) const;

    /// Logs the body of a reply and parses it; none when it is empty or no JSON.
    static JsonPtr ReadReply(std::string_view rText);

private:
    int mTimeOut = 0;
};

} // namespace Game::Net
