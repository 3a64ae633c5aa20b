#include "game/flow/save/PlanetData.h"

#include "core/util/NumberText.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/flow/save/RecordCheck.h"
#include "game/flow/tables/Parameter.h"
#include "game/world/CatID.h"

namespace Game {
namespace {

using namespace RecordCheck;

/// Several times what a map holds. The stage makes an object for each cat and box, so millions would hang the launch.
constexpr int LargestCount = 200;

/// Slot i holds the planet's kind of level index i, and only the home map holds cats at all.
int KindOf(int nPlanetID, int nMapID, int nSlot) {
    return nMapID == CatID::kHomeMapID ? CatID::MakeID(nPlanetID, nMapID, nSlot) : 0;
}

void CheckSlot(const CatData& rSlot, const std::string& rField, int nKind) {
    const std::string id = rField + ".ID";
    Holds(rSlot.ID == 0 || rSlot.ID == nKind, id, rSlot.ID, "which is not the kind of this planet and slot");
    InRange(rField + ".Num", rSlot.Num, 0, LargestCount);
    Holds(rSlot.Num == 0 || rSlot.ID != 0, id, rSlot.ID, "although the slot holds cats");
}

void CheckMap(const MapData& rMap, int nPlanetID, int nMapID) {
    const std::string field = fmt::format("Maps[{0}]", nMapID - 1);
    if (rMap.Cats.size() < MapData::SlotCount)
        throw FormatError("{0} has {1} slots instead of {2}.", field, rMap.Cats.size(), MapData::SlotCount);
    InRange(field + ".BoxNum", rMap.BoxNum, 0, LargestCount);
    for (int slot = 0; slot < MapData::SlotCount; ++slot)
        CheckSlot(rMap.Cats[slot], fmt::format("{0}.Cats[{1}]", field, slot), KindOf(nPlanetID, nMapID, slot));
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

void PlanetData::CheckPlayable(std::string_view rTableName) const {
    const std::optional<int> mapCount = FindValueOf(Parameter::MapsPerPlanet);
    if (!mapCount)
        return;
    if (std::ssize(Maps) < *mapCount)
        throw FormatError("It has {0} maps instead of {1}.", Maps.size(), *mapCount);
    InRange("CurMapID", CurMapID, 1, *mapCount);
    const std::string_view name = rTableName.substr(std::min(rTableName.size(), TablePrefix.size()));
    const int planetID = NumberText::Parse<int>(name).value_or(0);
    for (int mapID = 1; mapID <= *mapCount; ++mapID)
        CheckMap(Maps[mapID - 1], planetID, mapID);
}

} // namespace Game
