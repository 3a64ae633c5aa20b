#pragma once

/// A cat ID is 10000 + planet * 100 + level index; the index runs from 1 to 25 on every planet.
namespace Game::CatID {

inline constexpr int kBase = 10000;
inline constexpr int kFirstID = 10100;
inline constexpr int kPlanet = 100;
inline constexpr int kMap = 100;
/// The level index of a planet's last cat.
inline constexpr int kTopIndex = 25;
/// Every cat lives on this map of its planet.
inline constexpr int kHomeMapID = 1;

constexpr int MakeID(int nPlanetID, int /*nMapID*/, int nCatIndex) {
    return kBase + nPlanetID * kPlanet + nCatIndex;
}

constexpr int GetPlanetID(int nCatID) {
    return static_cast<int>((static_cast<long long>(nCatID) - kBase) / kPlanet);
}

constexpr int GetMapID(int /*nCatID*/) {
    return kHomeMapID;
}

constexpr int GetCatIndex(int nCatID) {
    return static_cast<int>((static_cast<long long>(nCatID) - kBase) % kPlanet);
}

} // namespace Game::CatID
