#include "game/flow/save/PlanetData.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/flow/save/RecordLayout.h"
#include "game/flow/tables/Parameter.h"
#include "game/world/CatID.h"

#include <algorithm>
#include <ranges>

namespace Game {
namespace {

std::optional<int> MapCapacity() {
    return FindValueOf(Parameter::MapCapacity);
}

std::optional<std::size_t> MapCount() {
    const std::optional<int> count = FindValueOf(Parameter::MapsPerPlanet);
    return count ? std::optional<std::size_t>(std::max(*count, 0)) : std::nullopt;
}

/// Slot i holds the planet's kind of level index i, and only the home map holds cats at all.
int KindOf(int nPlanetID, int nMapID, int nSlot) {
    return nMapID == CatID::kHomeMapID ? CatID::MakeID(nPlanetID, nMapID, nSlot) : 0;
}

const RecordLayout<CatData>& CatLayout() {
    static const RecordLayout<CatData> layout{
        {Scalar("ID", &CatData::ID, Need::Required),
         Scalar("Num", &CatData::Num, Need::Required, Within<int>(0, &MapCapacity))},
        {}};
    return layout;
}

const RecordLayout<MapData>& MapLayout() {
    static const RecordLayout<MapData> layout{
        {List("Cats", &MapData::Cats, Need::Required, Record(CatLayout()),
              {[] { return std::optional<std::size_t>(MapData::SlotCount); }, [](std::size_t) { return CatData{}; }}),
         Scalar("IsUnlock", &MapData::IsUnlock, Need::Required),
         Scalar("BoxNum", &MapData::BoxNum, Need::Required, Within<int>(0, &MapCapacity))},
        {}};
    return layout;
}

/// A slot holds its own kind or, never having held one, none; and what holds cats has a kind.
void AgreeOnKinds(FieldReading& rReading, PlanetData& rPlanet) {
    if (rReading.Place.PlanetID == 0)
        return;
    for (std::size_t index = 0; index < rPlanet.Maps.size(); ++index) {
        std::vector<CatData>& cats = rPlanet.Maps[index].Cats;
        for (int slot = 0; slot < std::ssize(cats); ++slot) {
            CatData& cat = cats[slot];
            const int kind = KindOf(rReading.Place.PlanetID, static_cast<int>(index) + 1, slot);
            const std::string field = fmt::format("Maps[{0}].Cats[{1}]", index, slot);
            if (cat.ID != 0 && cat.ID != kind) {
                const int used = cat.Num > 0 ? kind : 0;
                rReading.Note(field + ".ID", TextOf(cat.ID), "which is not the kind of this planet and slot",
                              fmt::format("{0}.ID takes {1}", field, used));
                cat.ID = used;
            }
            if (cat.Num > 0 && cat.ID == 0) {
                rReading.Note(field + ".ID", TextOf(cat.ID), "although the slot holds cats",
                              kind ? fmt::format("{0}.ID takes {1}", field, kind)
                                   : fmt::format("{0}.Num takes 0", field));
                if (kind)
                    cat.ID = kind;
                else
                    cat.Num = 0;
            }
        }
    }
}

/// The game adds no cat to a map that holds as many as it has room for, so more across its slots are damage: the best
/// of them are kept, for they carry the progress. Only a planet left behind may hold more, one of each kind.
void AgreeOnRoom(FieldReading& rReading, PlanetData& rPlanet) {
    const std::optional<int> capacity = MapCapacity();
    if (!capacity)
        return;
    for (std::size_t index = 0; index < rPlanet.Maps.size(); ++index) {
        std::vector<CatData>& cats = rPlanet.Maps[index].Cats;
        std::int64_t total = 0;
        for (const CatData& cat : cats)
            total += cat.Num;
        const bool isLeftBehind = std::ranges::all_of(cats, [](const CatData& rCat) { return rCat.Num <= 1; });
        if (total <= *capacity || isLeftBehind)
            continue;
        int room = *capacity;
        for (CatData& cat : cats | std::views::reverse) {
            cat.Num = std::min(cat.Num, room);
            room -= cat.Num;
        }
        const std::string field = fmt::format("Maps[{0}].Cats", index);
        rReading.Note(field, fmt::format("{0} cats", total), fmt::format("more than the {0} of a map", *capacity),
                      fmt::format("{0} keeps the best {1}", field, *capacity));
    }
}

/// The planets are reached in order, and a move unlocks the next one just before the player's record follows, so
/// every planet up to the current one is unlocked and none after the next.
void AgreeWithThePlayer(FieldReading& rReading, PlanetData& rPlanet) {
    if (!rReading.Place.CurrentPlanetId)
        return;
    const int current = *rReading.Place.CurrentPlanetId;
    const int planetID = rReading.Place.PlanetID;
    const bool isReached = planetID <= current;
    if (planetID > current + 1 || isReached) {
        if (rPlanet.IsUnlock == isReached)
            return;
        rReading.Note("IsUnlock", TextOf(rPlanet.IsUnlock),
                      isReached ? fmt::format("although the player has reached planet {0}", current)
                                : fmt::format("beyond planet {0}, which is the next after the player's", current + 1),
                      fmt::format("IsUnlock takes {0}", TextOf(isReached)));
        rPlanet.IsUnlock = isReached;
    }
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

const RecordLayout<PlanetData>& PlanetData::Layout() {
    // As a planet without a record has them: the first map is open.
    const auto freshMap = [](std::size_t nIndex) {
        return MapData{.Cats = std::vector<CatData>(MapData::SlotCount), .IsUnlock = nIndex == 0};
    };
    static const RecordLayout<PlanetData> layout{
        {Scalar("PlanetID", &PlanetData::PlanetID, Need::Optional),
         Scalar("CurMapID", &PlanetData::CurMapID, Need::Required,
                Within<int>(1, [] { return FindValueOf(Parameter::MapsPerPlanet); }), std::function([] { return 1; })),
         List("Maps", &PlanetData::Maps, Need::Required, Record(MapLayout()), {&MapCount, freshMap}),
         Scalar("IsUnlock", &PlanetData::IsUnlock, Need::Required)},
        {&AgreeOnKinds, &AgreeOnRoom, &AgreeWithThePlayer}};
    return layout;
}

} // namespace Game
