/*
 * Keeps the roll of open connections, with one list of waiting ids for all and one for each
 * address. Enter appends an id to both and stores its iterators, so that StopWaiting can unlink it
 * without a search. RoomFor changes nothing: its caller has the pushed-out id leave, then calls
 * Enter.
 */
#include "tools/leaderboard/ConnectionRoll.h"

namespace Game::Leaderboard {

ConnectionRoll::Room ConnectionRoll::RoomFor(const std::string& rAddress) const {
    const auto address = mAddresses.find(rAddress);
    // The address's own cap goes first: pushing out another address's connection would leave this
    // one above it.
    if (address != mAddresses.end() && address->second.Count >= mMostPerAddress) {
        const std::list<Id>& waiting = address->second.Waiting;
        return {.IsFree = !waiting.empty(), .PushedOut = waiting.empty() ? 0 : waiting.front()};
    }
    if (mCount >= mMost)
        return {.IsFree = !mWaiting.empty(), .PushedOut = mWaiting.empty() ? 0 : mWaiting.front()};
    return {.IsFree = true};
}

ConnectionRoll::Id ConnectionRoll::Enter(const std::string& rAddress) {
    const Id id = ++mLastId;
    Address& address = mAddresses[rAddress];
    ++address.Count;
    ++mCount;
    mPlaces.emplace(id, Place{.Address = rAddress,
                              .IsWaiting = true,
                              .InAll = mWaiting.insert(mWaiting.end(), id),
                              .InAddress = address.Waiting.insert(address.Waiting.end(), id)});
    return id;
}

void ConnectionRoll::Complete(Id nId) {
    const auto place = mPlaces.find(nId);
    if (place != mPlaces.end())
        StopWaiting(place->second);
}

void ConnectionRoll::Leave(Id nId) {
    const auto place = mPlaces.find(nId);
    if (place == mPlaces.end())
        return;
    // Must come before the erasure below, which destroys the list that InAddress points into and
    // the entry that StopWaiting looks up.
    StopWaiting(place->second);
    const auto address = mAddresses.find(place->second.Address);
    if (--address->second.Count == 0)
        mAddresses.erase(address);
    --mCount;
    mPlaces.erase(place);
}

void ConnectionRoll::StopWaiting(Place& rPlace) {
    if (!rPlace.IsWaiting)
        return;
    rPlace.IsWaiting = false;
    mWaiting.erase(rPlace.InAll);
    mAddresses.at(rPlace.Address).Waiting.erase(rPlace.InAddress);
}

} // namespace Game::Leaderboard
