#pragma once

#include <any>
#include <vector>

namespace Orvane {

/// Marks a member or constructor that is not part of its class's public face.
struct NonPublic {};
/// Marks a member that tools no longer offer.
struct Obsolete {};
/// Marks a member that a clone does not copy: run-time state, or another view of what other members hold.
struct Transient {};

/// The markers on a type or a member: plain values of any type, in the order they were given.
class Markers {
public:
    Markers() = default;
    explicit Markers(std::vector<std::any> rMarkers) : mMarkers(std::move(rMarkers)) {}

    void Add(std::any rMarker) { mMarkers.push_back(std::move(rMarker)); }
    const std::vector<std::any>& All() const { return mMarkers; }

    /// The first marker of that type, or null.
    template <class TMarker>
    const TMarker* Find() const {
        for (const std::any& marker : mMarkers)
            if (const auto* found = std::any_cast<TMarker>(&marker))
                return found;
        return nullptr;
    }

    template <class TMarker>
    bool Has() const {
        return Find<TMarker>() != nullptr;
    }

private:
    std::vector<std::any> mMarkers;
};

} // namespace Orvane
