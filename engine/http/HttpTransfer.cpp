#include "engine/http/HttpTransfer.h"

#include "engine/base/Errors.h"
#include "engine/base/Runtime.h"
#include "engine/platform/Files.h"

#include <curl/curl.h>

namespace Orvane {
namespace {

constexpr std::string_view FileScheme = "file://";
constexpr long StatusOk = 200;
constexpr long MostRedirects = 8;
constexpr float MillisecondsPerSecond = 1000;

/// Made by the first transfer and shared with each, since one may outlive the runtime.
struct Multiplexer {
    Ptr<CURLM> Handle;
};

Ptr<CURLM> SharedMultiplexer() {
    Ptr<CURLM>& handle = Runtime::Local<Multiplexer>().Handle;
    if (!handle)
        handle.reset(curl_multi_init(), &curl_multi_cleanup);
    return handle;
}

} // namespace

/// The transfer's seat in libcurl, held while it is under way.
class HttpTransfer::Connection {
public:
    explicit Connection(HttpTransfer& rTransfer) : mTransfer(rTransfer) {
        const HttpRequest& request = rTransfer.mRequest;
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MostRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.TimeOut * MillisecondsPerSecond)));
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        if (request.Method == HttpRequest::Verb::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            Set(CURLOPT_POSTFIELDS, request.Body.empty() ? "" : AsText(request.Body).data());
        }
        for (const auto& [name, value] : request.Headers)
            mHeaders = curl_slist_append(mHeaders, fmt::format("{0}: {1}", name, value).c_str());
        Set(CURLOPT_HTTPHEADER, mHeaders);
        curl_multi_add_handle(mMultiplexer.get(), mHandle);
    }

    ~Connection() {
        curl_multi_remove_handle(mMultiplexer.get(), mHandle);
        curl_easy_cleanup(mHandle);
        curl_slist_free_all(mHeaders);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Negative while the server has not said.
    curl_off_t ExpectedSize() const { return Info<curl_off_t>(mHandle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); }

    static void Complete(CURL* rHandle, CURLcode nResult) {
        const Connection& connection = *Info<Connection*>(rHandle, CURLINFO_PRIVATE);
        const char* error = connection.mIsTooLarge ? "The reply is too large"
                            : nResult == CURLE_OK  ? ""
                                                   : curl_easy_strerror(nResult);
        connection.mTransfer.Finish(Info<long>(rHandle, CURLINFO_RESPONSE_CODE), error);
    }

private:
    template <class T>
    void Set(CURLoption nOption, T rValue) {
        curl_easy_setopt(mHandle, nOption, rValue);
    }

    template <class T>
    static T Info(CURL* rHandle, CURLINFO nWhich) {
        T value{};
        curl_easy_getinfo(rHandle, nWhich, &value);
        return value;
    }

    static std::size_t Receive(char* rData, std::size_t, std::size_t nCount, Connection* rConnection) {
        Bytes& body = rConnection->mTransfer.mBody;
        rConnection->mIsTooLarge = body.size() + nCount > rConnection->mTransfer.mRequest.LargestReply;
        if (rConnection->mIsTooLarge)
            return 0;
        body.insert(body.end(), rData, rData + nCount);
        return nCount;
    }

    HttpTransfer& mTransfer;
    Ptr<CURLM> mMultiplexer = SharedMultiplexer();
    CURL* mHandle = curl_easy_init();
    curl_slist* mHeaders = nullptr;
    bool mIsTooLarge = false;
};

Ptr<HttpTransfer> HttpTransfer::Send(HttpRequest rRequest) {
    return std::make_shared<HttpTransfer>(std::move(rRequest));
}

Ptr<HttpTransfer> HttpTransfer::Get(std::string rUrl) {
    return Send({.Url = std::move(rUrl)});
}

void HttpTransfer::PollAll() {
    CURLM* multiplexer = Runtime::Local<Multiplexer>().Handle.get();
    if (!multiplexer)
        return;
    int left = 0;
    curl_multi_perform(multiplexer, &left);
    while (const CURLMsg* message = curl_multi_info_read(multiplexer, &left))
        if (message->msg == CURLMSG_DONE)
            Connection::Complete(message->easy_handle, message->data.result);
}

bool HttpTransfer::AnyUnderWay() {
    return Runtime::Local<Multiplexer>().Handle.use_count() > 1;
}

HttpTransfer::HttpTransfer(HttpRequest rRequest) : mRequest(std::move(rRequest)) {
    if (Url().starts_with(FileScheme))
        ReadLocalFile(Url().substr(FileScheme.size()));
    else if (Url().starts_with('/') || Url().find("://") == std::string::npos)
        ReadLocalFile(Url());
    else
        mConnection = std::make_unique<Connection>(*this);
}

HttpTransfer::~HttpTransfer() = default;

float HttpTransfer::Progress() const {
    if (mIsDone)
        return 1;
    const curl_off_t expected = mConnection->ExpectedSize();
    return expected > 0 ? static_cast<float>(mBody.size()) / static_cast<float>(expected) : 0;
}

void HttpTransfer::ReadLocalFile(const std::string& rPath) {
    try {
        mBody = Files::ReadBytes(rPath);
        Finish(StatusOk, "");
    } catch (const IoError& rError) {
        Finish(0, rError.what());
    }
}

void HttpTransfer::Finish(long nResponseCode, std::string rErrorText) {
    mIsDone = true;
    mResponseCode = nResponseCode;
    mErrorText = std::move(rErrorText);
    if (IsNetworkError())
        mBody.clear();
    mConnection.reset();
}

} // namespace Orvane
