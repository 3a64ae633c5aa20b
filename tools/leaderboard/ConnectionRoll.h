#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

namespace Game::Leaderboard {

/// The open connections, in all and from each address, and which of them are still waiting for their whole request,
/// the oldest first. At a cap a new connection pushes out the oldest that waits, rather than being refused: a crowd of
/// slow clients then only pushes itself out, since a player's request is whole as soon as it is accepted. One thread
/// uses it.
class ConnectionRoll {
public:
    using Id = std::uint64_t;

    ConnectionRoll(int nMost, int nMostPerAddress) : mMost(nMost), mMostPerAddress(nMostPerAddress) {}

    /// Whether one more from the address fits: yes, yes once that one is pushed out, or no, when every connection of
    /// the cap that is full has its request and is being answered.
    struct Room {
        bool IsFree = false;
        Id PushedOut = 0; ///< 0 for none
    };
    Room RoomFor(const std::string& rAddress) const;

    /// Counts a new connection, which waits for its request.
    Id Enter(const std::string& rAddress);
    /// The connection has its whole request: it is no longer pushed out.
    void Complete(Id nId);
    void Leave(Id nId);

    int Count() const { return mCount; }

private:
    struct Address {
        int Count = 0;
        std::list<Id> Waiting;
    };

    struct Place {
        std::string Address;
        bool IsWaiting = true;
        std::list<Id>::iterator InAll;
        std::list<Id>::iterator InAddress;
    };

    void StopWaiting(Place& rPlace);

    int mMost;
    int mMostPerAddress;
    int mCount = 0;
    Id mLastId = 0;
    std::list<Id> mWaiting;
    std::unordered_map<std::string, Address> mAddresses;
    std::unordered_map<Id, Place> mPlaces;
};

} // namespace Game::Leaderboard
