#pragma once

#include "game/flow/save/DataTableBase.h"

#include <vector>

namespace Game {

template <class R>
struct RecordLayout;

struct CatData {
    static void Describe(TypeBuilder<CatData>& rType);

    /// 0 while the map has never held the slot's kind.
    int ID = 0;
    int Num = 0;
};

struct MapData {
    /// One slot for each level index, 0 included.
    static constexpr int SlotCount = 26;

    static void Describe(TypeBuilder<MapData>& rType);

    std::vector<CatData> Cats;
    bool IsUnlock = false;
    int BoxNum = 0;
};

/// The saved form of a planet; the planet copies itself into it when it saves.
class PlanetData : public DataTableBase {
public:
    static constexpr std::string_view TablePrefix = "PlanetData";

    static std::string TableName(int nPlanetID) { return std::string(TablePrefix) + std::to_string(nPlanetID); }

    static void Describe(TypeBuilder<PlanetData>& rType);
    /// Its rules need the planet of the place where it is read.
    static const RecordLayout<PlanetData>& Layout();

    /// Stays 0: the table's name tells the planet.
    int PlanetID = 0;
    int CurMapID = 0;
    std::vector<MapData> Maps;
    bool IsUnlock = false;
};

} // namespace Game
