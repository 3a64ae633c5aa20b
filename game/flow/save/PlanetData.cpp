#include "game/flow/save/PlanetData.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/flow/tables/Parameter.h"

namespace Game {
namespace {

/// Several times what a map holds. The stage makes an object for each cat and box, so millions would hang the launch.
constexpr int LargestCount = 200;

void CheckCount(int nCount) {
    if (nCount < 0 || nCount > LargestCount)
        throw FormatError("A map cannot hold {0} cats or boxes.", nCount);
}

void CheckMap(const MapData& rMap) {
    if (rMap.Cats.size() < MapData::SlotCount)
        throw FormatError("A map has {0} slots instead of {1}.", rMap.Cats.size(), MapData::SlotCount);
    CheckCount(rMap.BoxNum);
    for (const CatData& slot : rMap.Cats)
        CheckCount(slot.Num);
}

} // namespace

void CatData::Describe(TypeBuilder<CatData>& rType) {
    rType.Field("ID", &CatData::ID).Field("Num", &CatData::Num);
}

void MapData::Describe(TypeBuilder<MapData>& rType) {
    rType.Field("Cats", &MapData::Cats).Field("IsUnlock", &MapData::IsUnlock).Field("BoxNum", &MapData::BoxNum);
}

void PlanetData::Describe(TypeBuilder<PlanetData>& rType) {
    rType.Field("PlanetID", &PlanetData::PlanetID)
        .Field("CurMapID", &PlanetData::CurMapID)
        .Field("Maps", &PlanetData::Maps)
        .Field("IsUnlock", &PlanetData::IsUnlock);
}

void PlanetData::CheckPlayable() const {
    const int mapCount = ValueOf(Parameter::MapsPerPlanet);
    if (std::ssize(Maps) < mapCount)
        throw FormatError("It has {0} maps instead of {1}.", Maps.size(), mapCount);
    if (CurMapID < 1 || CurMapID > mapCount)
        throw FormatError("There is no map {0}.", CurMapID);
    for (const MapData& map : std::span(Maps).first(mapCount))
        CheckMap(map);
}

} // namespace Game
