#include "tools/leaderboard/RankServer.h"

#include "tools/leaderboard/RankService.h"

#include <httplib.h>

namespace Game::Leaderboard {
namespace {

using Status = RankService::Status;

/// The workers only parse and answer: every request they get has already arrived.
constexpr std::size_t WorkerCount = 8;

/// A request that has arrived, read from memory; the reply goes to its socket.
class ArrivalStream : public httplib::Stream {
public:
    ArrivalStream(const Arrival& rArrival, const Orvane::IPEndPoint& rLocal) : mArrival(rArrival), mLocal(rLocal) {}

    bool is_readable() const override { return mRead < mArrival.Bytes.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* rData, std::size_t nSize) override {
        const std::size_t count = mArrival.Bytes.copy(rData, nSize, mRead);
        mRead += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* rData, std::size_t nSize) override {
        return send(mArrival.Client.Socket(), rData, nSize, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& rAddress, int& rPort) const override {
        rAddress = mArrival.Client.Peer().Address;
        rPort = mArrival.Client.Peer().Port;
    }

    void get_local_ip_and_port(std::string& rAddress, int& rPort) const override {
        rAddress = mLocal.Address;
        rPort = mLocal.Port;
    }

    socket_t socket() const override { return mArrival.Client.Socket(); }

private:
    const Arrival& mArrival;
    const Orvane::IPEndPoint& mLocal;
    std::size_t mRead = 0;
};

/// The body is counted as it arrives, since a chunked or compressed one does not declare its size.
RankService::Reply Answer(RankService& rService, const httplib::Request& rRequest,
                          const httplib::ContentReader& rRead) {
    if (rRequest.is_multipart_form_data())
        return {Status::BadRequest, "The request is a form."};
    std::string body;
    const auto isTooLarge = [&body] { return body.size() > RankService::LargestRequest; };
    const bool isWhole = rRead([&](const char* rData, std::size_t nCount) {
        body.append(rData, nCount);
        return !isTooLarge();
    });
    if (!isWhole && !isTooLarge())
        return {Status::BadRequest, "The request is cut short."};
    return rService.Answer(body);
}

} // namespace

/// The HTTP library's parsing and replies, over requests that the front has read.
class ArrivalServer : public httplib::Server {
public:
    void Answer(const Arrival& rArrival, const Orvane::IPEndPoint& rLocal) {
        ArrivalStream stream(rArrival, rLocal);
        bool isClosed = false;
        process_request(stream, true, isClosed, [](httplib::Request&) {});
    }
};

RankServer::RankServer(Orvane::IPEndPoint rAddress, const ServerLimits& rLimits)
    : mFront(std::move(rAddress), rLimits), mRate(rLimits.RequestsPerSecond),
      mServer(std::make_unique<ArrivalServer>()) {}

RankServer::~RankServer() = default;

void RankServer::Serve(RankService& rService) {
    mServer->Post("/", [this, &rService](const httplib::Request& rRequest, httplib::Response& rResponse,
                                         const httplib::ContentReader& rRead) {
        const bool isAdmitted = mRate.Admit(rRequest.remote_addr);
        const RankService::Reply reply = isAdmitted ? Answer(rService, rRequest, rRead)
                                                    : RankService::Reply{Status::TooMany, "Too many requests; wait."};
        rResponse.status = static_cast<int>(reply.Code);
        rResponse.set_content(reply.Body, reply.Code == Status::Ok ? "application/json" : "text/plain");
        if (!isAdmitted)
            rResponse.set_header("Retry-After", "1");
    });
    httplib::ThreadPool workers(WorkerCount);
    try {
        mFront.Run([&](Arrival rArrival) {
            const auto arrival = std::make_shared<Arrival>(std::move(rArrival));
            workers.enqueue([this, arrival] { mServer->Answer(*arrival, mFront.Address()); });
        });
    } catch (...) {
        workers.shutdown();
        throw;
    }
}

} // namespace Game::Leaderboard
