/*
 * Fetches URLs on one libcurl multi handle that the frame loop drives, and answers local files
 * through the same class. Constructing a transfer either reads a file and finishes, or builds a
 * Connection that joins the shared handle and the UnderWay list. PollAll then lets libcurl run,
 * which fills mBody through Receive, and ends the transfers that completed or ran out of time.
 * Every path ends in Finish, whose last step destroys the Connection and so leaves the list.
 */
#include "engine/http/HttpTransfer.h"

#include "engine/base/Errors.h"
#include "engine/base/Runtime.h"
#include "engine/base/Time.h"
#include "engine/platform/Files.h"

#include <curl/curl.h>

namespace Orvane {
namespace {

constexpr std::string_view FileScheme = "file://";
constexpr long StatusOk = 200;
constexpr long MostRedirects = 8;
constexpr std::string_view TimeOutText = "The exchange timed out";

/// libcurl's side of every transfer under way, and the transfers, whose time-outs the frames count.
struct Transfers {
    Transfers() = default;
    // Each Connection holds a share, so this runs after the last of them has removed its easy
    // handle.
    ~Transfers() { curl_multi_cleanup(Handle); }
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;

    CURLM* Handle = curl_multi_init();
    // Plain pointers: a Connection adds its transfer and its destructor erases it, so an entry
    // lasts no longer than the transfer.
    std::vector<HttpTransfer*> UnderWay;
};

/// Made by the first transfer and shared with each, since one may outlive the runtime.
struct Multiplexer {
    Ptr<Transfers> Shared;
};

Ptr<Transfers> SharedMultiplexer() {
    Ptr<Transfers>& shared = Runtime::Local<Multiplexer>().Shared;
    if (!shared)
        shared = std::make_shared<Transfers>();
    return shared;
}

} // namespace

/// The transfer's seat in libcurl, held while it is under way.
class HttpTransfer::Connection {
public:
    explicit Connection(HttpTransfer& rTransfer) : mTransfer(rTransfer) {
        const HttpRequest& request = rTransfer.mRequest;
        Set(CURLOPT_URL, request.Url.c_str());
        // The transfer's constructor passes on any scheme but file; another one, such as ftp,
        // fails in libcurl as unsupported.
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MostRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        // An exchange leaves no connection behind it, open for a server to hold.
        Set(CURLOPT_FORBID_REUSE, 1L);
        // Lets Complete find its way from a bare easy handle back to this object.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        if (request.Method == HttpRequest::Verb::Post) {
            // Without a size libcurl would measure the body as a C string and cut it at the first
            // zero byte.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            // libcurl does not copy the body; it stays in mRequest, which outlives the Connection.
            // A null pointer would make libcurl ask a read callback for the body, hence the "".
            Set(CURLOPT_POSTFIELDS, request.Body.empty() ? "" : AsText(request.Body).data());
        }
        for (const auto& [name, value] : request.Headers)
            mHeaders = curl_slist_append(mHeaders, fmt::format("{0}: {1}", name, value).c_str());
        Set(CURLOPT_HTTPHEADER, mHeaders);
        curl_multi_add_handle(mMultiplexer->Handle, mHandle);
        mMultiplexer->UnderWay.push_back(&rTransfer);
    }

    ~Connection() {
        // The order matters: the easy handle leaves the multi handle before it is freed, and the
        // header list, which libcurl only borrows, goes last.
        std::erase(mMultiplexer->UnderWay, &mTransfer);
        // Taken out while under way, the transfer closes its connection.
        curl_multi_remove_handle(mMultiplexer->Handle, mHandle);
        curl_easy_cleanup(mHandle);
        curl_slist_free_all(mHeaders);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Negative while the server has not said.
    curl_off_t ExpectedSize() const { return Info<curl_off_t>(mHandle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); }

    // Finish destroys the connection, so nothing may touch it after that call; the status is read
    // while the handle still exists.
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

    // Returning fewer bytes than were offered makes libcurl fail the transfer. With a limit of 10
    // and 8 bytes held, 2 more fit, but 3 make 11 and are refused.
    static std::size_t Receive(char* rData, std::size_t, std::size_t nCount, Connection* rConnection) {
        Bytes& body = rConnection->mTransfer.mBody;
        rConnection->mIsTooLarge = body.size() + nCount > rConnection->mTransfer.mRequest.LargestReply;
        if (rConnection->mIsTooLarge)
            return 0;
        body.insert(body.end(), rData, rData + nCount);
        return nCount;
    }

    HttpTransfer& mTransfer;
    Ptr<Transfers> mMultiplexer = SharedMultiplexer();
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
    const Ptr<Transfers> shared = Runtime::Local<Multiplexer>().Shared;
    if (!shared)
        return;
    int left = 0;
    curl_multi_perform(shared->Handle, &left);
    // Complete removes the easy handle, which invalidates the message, so both values are read
    // from it before the call.
    while (const CURLMsg* message = curl_multi_info_read(shared->Handle, &left))
        if (message->msg == CURLMSG_DONE)
            Connection::Complete(message->easy_handle, message->data.result);
    // A copy, since each that times out leaves the list.
    for (HttpTransfer* transfer : std::vector(shared->UnderWay))
        if (transfer->IsOverdue())
            transfer->Finish(0, std::string(TimeOutText));
}

bool HttpTransfer::AnyUnderWay() {
    const Ptr<Transfers>& shared = Runtime::Local<Multiplexer>().Shared;
    return shared && !shared->UnderWay.empty();
}

HttpTransfer::HttpTransfer(HttpRequest rRequest) : mRequest(std::move(rRequest)), mStartTime(Time::RealSinceStartup()) {
    if (Url().starts_with(FileScheme))
        ReadLocalFile(Url().substr(FileScheme.size()));
    else if (Url().starts_with('/') || Url().find("://") == std::string::npos)
        ReadLocalFile(Url());
    else
        mConnection = std::make_unique<Connection>(*this);
}

// Defined here because the unique_ptr needs the complete Connection to delete it.
HttpTransfer::~HttpTransfer() = default;

// Until the transfer is done, mConnection is set. 256 bytes of an expected 1024 give 0.25; an
// unknown or zero length gives 0.
float HttpTransfer::Progress() const {
    if (mIsDone)
        return 1;
    const curl_off_t expected = mConnection->ExpectedSize();
    return expected > 0 ? static_cast<float>(mBody.size()) / static_cast<float>(expected) : 0;
}

bool HttpTransfer::IsOverdue() const {
    return mRequest.TimeOut > 0 && Time::RealSinceStartup() - mStartTime >= mRequest.TimeOut;
}

// A failed read becomes a finished transfer with status 0 and an error text, so callers handle it
// like a network failure.
void HttpTransfer::ReadLocalFile(const std::string& rPath) {
    try {
        mBody = Files::ReadBytes(rPath);
        Finish(StatusOk, "");
    } catch (const IoError& rError) {
        Finish(0, rError.what());
    }
}

// The error text is set before IsNetworkError reads it. A failure drops a partial body, while a
// 404 has no error text and keeps its body.
void HttpTransfer::Finish(long nResponseCode, std::string rErrorText) {
    mIsDone = true;
    mResponseCode = nResponseCode;
    mErrorText = std::move(rErrorText);
    if (IsNetworkError())
        mBody.clear();
    mConnection.reset();
}

} // namespace Orvane
