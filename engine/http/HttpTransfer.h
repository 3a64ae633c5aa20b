#pragma once

#include "engine/base/Ptr.h"
#include "engine/http/HttpRequest.h"

namespace Orvane {

/// One exchange, moved on by the frame loop and never blocking it. A routine waits until `IsDone`; letting go of the
/// transfer abandons it. A local file is read at once, so its transfer is done from the start. An exchange that ends,
/// however it ends, closes its connection.
class HttpTransfer {
public:
    static Ptr<HttpTransfer> Send(HttpRequest rRequest);
    static Ptr<HttpTransfer> Get(std::string rUrl);

    /// Moves every transfer on; the frame loop calls it.
    static void PollAll();
    /// Whether any transfer is waiting for the network.
    static bool AnyUnderWay();

    explicit HttpTransfer(HttpRequest rRequest);
    ~HttpTransfer();

    const std::string& Url() const { return mRequest.Url; }
    bool IsDone() const { return mIsDone; }
    /// The part of the reply that has arrived, from 0 to 1.
    float Progress() const;

    /// No whole reply came: no connection, a time-out, a missing file. A status such as 404 is a reply like any other.
    bool IsNetworkError() const { return !mErrorText.empty(); }
    const std::string& ErrorText() const { return mErrorText; }
    /// The HTTP status, 200 for a local file that was read, 0 when there was none.
    long ResponseCode() const { return mResponseCode; }

    /// Empty after a network error.
    const Bytes& Body() const { return mBody; }
    std::string Text() const { return std::string(AsText(mBody)); }

private:
    class Connection;

    bool IsOverdue() const;
    void ReadLocalFile(const std::string& rPath);
    void Finish(long nResponseCode, std::string rErrorText);

    HttpRequest mRequest;
    double mStartTime;
    std::unique_ptr<Connection> mConnection;
    bool mIsDone = false;
    long mResponseCode = 0;
    std::string mErrorText;
    Bytes mBody;
};

} // namespace Orvane
