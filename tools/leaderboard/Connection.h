#pragma once

#include "engine/platform/IPEndPoint.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Game::Leaderboard {

/// Counts the open connections, in all and from each address, against their caps. Any thread may use it.
class ConnectionTally {
public:
    ConnectionTally(int nMost, int nMostPerAddress) : mMost(nMost), mMostPerAddress(nMostPerAddress) {}

    /// Counts one more from that address, unless that would pass a cap.
    bool Enter(const std::string& rAddress);
    void Leave(const std::string& rAddress);

private:
    std::mutex mTurn;
    int mMost;
    int mMostPerAddress;
    int mCount = 0;
    std::unordered_map<std::string, int> mCountOf;
};

/// An accepted socket, counted in the tally until it is closed with this object.
class Connection {
public:
    Connection(int nSocket, Orvane::IPEndPoint rPeer, std::shared_ptr<ConnectionTally> rTally);
    ~Connection();
    Connection(Connection&& rOther) noexcept;
    Connection& operator=(Connection&& rOther) noexcept;

    int Socket() const { return mSocket; }
    /// The client's numeric address and port.
    const Orvane::IPEndPoint& Peer() const { return mPeer; }

private:
    void Close();

    int mSocket;
    Orvane::IPEndPoint mPeer;
    std::shared_ptr<ConnectionTally> mTally;
};

} // namespace Game::Leaderboard
