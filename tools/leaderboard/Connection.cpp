/*
 * Ties each open socket to one place in the tally. Enter must have counted the address before a
 * Connection is built, since the Connection itself only calls Leave, once, when it closes its
 * socket. A moved-from object holds -1 and gives nothing back.
 */
#include "tools/leaderboard/Connection.h"

#include <unistd.h>

#include <utility>

namespace Game::Leaderboard {

bool ConnectionTally::Enter(const std::string& rAddress) {
    const std::scoped_lock lock(mTurn);
    int& ofAddress = mCountOf[rAddress];
    if (mCount >= mMost || ofAddress >= mMostPerAddress) {
        // The lookup above added a 0 for an unknown address; without this, refused addresses would
        // pile up in the map.
        if (ofAddress == 0)
            mCountOf.erase(rAddress);
        return false;
    }
    ++mCount;
    ++ofAddress;
    return true;
}

void ConnectionTally::Leave(const std::string& rAddress) {
    const std::scoped_lock lock(mTurn);
    --mCount;
    if (--mCountOf[rAddress] == 0)
        mCountOf.erase(rAddress);
}

Connection::Connection(int nSocket, Orvane::IPEndPoint rPeer, std::shared_ptr<ConnectionTally> rTally)
    : mSocket(nSocket), mPeer(std::move(rPeer)), mTally(std::move(rTally)) {}

Connection::Connection(Connection&& rOther) noexcept
    : mSocket(std::exchange(rOther.mSocket, -1)), mPeer(std::move(rOther.mPeer)), mTally(std::move(rOther.mTally)) {}

Connection& Connection::operator=(Connection&& rOther) noexcept {
    if (this != &rOther) {
        // Must come first, while mPeer and mTally still belong to the socket being closed.
        Close();
        mSocket = std::exchange(rOther.mSocket, -1);
        mPeer = std::move(rOther.mPeer);
        mTally = std::move(rOther.mTally);
    }
    return *this;
}

Connection::~Connection() {
    Close();
}

void Connection::Close() {
    if (mSocket < 0)
        return;
    close(std::exchange(mSocket, -1));
    mTally->Leave(mPeer.Address);
}

} // namespace Game::Leaderboard
