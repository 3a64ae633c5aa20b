#include "tests/tools/leaderboard/Crowd.h"

#include "engine/base/Errors.h"
#include "tests/tools/leaderboard/LoopbackClient.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

namespace Game::Leaderboard {
namespace {

using namespace std::chrono_literals;

/// Only ends a crowd whose test hangs: a test ends its crowd when it is done, and a busy machine may take minutes.
constexpr auto LongestRun = 180s;
constexpr std::string_view Start = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slowly: ";

} // namespace

Crowd::Crowd(int nPort, int nClients, int nAddresses)
    : mThread([this, nPort, nClients, nAddresses](std::stop_token rStop) { Run(rStop, nPort, nClients, nAddresses); }) {
}

Crowd::~Crowd() = default;

void Crowd::AwaitDialled() const {
    const auto end = std::chrono::steady_clock::now() + LongestRun;
    while (!mIsDialled && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(10ms);
}

void Crowd::Run(std::stop_token rStop, int nPort, int nClients, int nAddresses) {
    const auto end = std::chrono::steady_clock::now() + LongestRun;
    const auto dial = [&](int nIndex) {
        auto client = std::make_unique<LoopbackClient>(nPort, fmt::format("127.0.0.{0}", 2 + nIndex % nAddresses));
        client->Send(Start);
        return client;
    };
    std::vector<std::unique_ptr<LoopbackClient>> clients;
    for (int index = 0; index < nClients && !rStop.stop_requested(); ++index)
        clients.push_back(dial(index));
    mIsDialled = true;
    while (!rStop.stop_requested() && std::chrono::steady_clock::now() < end) {
        for (std::size_t index = 0; index < clients.size() && !rStop.stop_requested(); ++index) {
            clients[index]->Receive(0ms);
            if (!clients[index]->IsClosed())
                continue;
            try {
                clients[index] = dial(static_cast<int>(index));
                ++mRedials;
            } catch (const Orvane::IoError&) {
                // tried again in the next round
            }
        }
        std::this_thread::sleep_for(5ms);
    }
}

} // namespace Game::Leaderboard
