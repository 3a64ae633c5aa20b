// The stage's set-up, the map that it shows, and its places.

#include "game/world/stage/StageRoot.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventArg.h"
#include "game/world/Player.h"
#include "game/world/stage/StageAnimObject.h"
#include "game/world/stage/StageBackdrop.h"
#include "game/world/stage/StageInputListener.h"
#include "ui/UIRoot.h"
#include "ui/UITool.h"

namespace Game {
namespace {

// Switches the stage from one map of the world to another and works out positions on it. OnWake
// prepares pools, then Initialize loads the templates and finally hands UpdateMap to the Player as
// a callback. UpdateMap finds the planet and map and passes them to SwitchTo, which empties the
// stage, waits for the backdrop and lets GeneratorCats build the new objects. CurrentMap,
// CurrentPlanet and IsSwitching carry the state between these steps. The random places and the
// range checks rest on pairs of corner objects set in the scene.
Vec3 RandomBetween(const SceneObject& rMin, const SceneObject& rMax) {
    const float x = Random::Range(rMin.LocalPosition().x, rMax.LocalPosition().x);
    const float y = Random::Range(rMin.LocalPosition().y, rMax.LocalPosition().y);
    return {x, y, 0};
}

} // namespace

void StageRoot::Describe(TypeBuilder<StageRoot>& rType) {
    rType.Field("Planet0", &StageRoot::Planet0)
        .Field("Planet1", &StageRoot::Planet1)
        .Field("Cats", &StageRoot::Cats)
        .Field("CatTemplate", &StageRoot::CatTemplate)
        .Field("CatGold", &StageRoot::CatGold)
        .Field("CatSpawn", &StageRoot::CatSpawn)
        .Field("CatMoveMin", &StageRoot::CatMoveMin)
        .Field("CatMoveMax", &StageRoot::CatMoveMax)
        .Field("SpawnMin", &StageRoot::SpawnMin)
        .Field("SpawnMax", &StageRoot::SpawnMax)
        .Field("CatSpwanAnimX", &StageRoot::CatSpwanAnimX)
        .Field("CatSpwanAnimY", &StageRoot::CatSpwanAnimY)
        .Field("StageCamera", &StageRoot::StageCamera)
        .Field("MapPoints", &StageRoot::MapPoints)
        .Field("StarParent", &StageRoot::StarParent)
        .Field("StarTemplate", &StageRoot::StarTemplate);
}

void StageRoot::OnWake() {
    TSceneSingleton::OnWake();
    // The template is itself an object of the scene. Switched off, it does not stand among the
    // cats as one more; TakeCat switches on what it takes from the pool.
    CatTemplate->Owner()->SetActive(false);
    CatPool = std::make_shared<GameObjectPool>("CatPool", CatTemplate->Owner());
    StarPool = std::make_shared<GameObjectPool>("StarPool", StarTemplate->Owner());
    mBackdrop = std::make_shared<StageBackdrop>(Planet0, Planet1);
}

Task<> StageRoot::Initialize() {
    BindEvents();
    CatSpawnAO = std::make_shared<StageAnimObject>("game/scene/catspawn.ab", "CatSpawn", "CatSpawn", CatGold);
    co_await CatSpawnAO->Initialize();
    GoldSpawnAO = std::make_shared<StageAnimObject>("game/scene/goldspawn.ab", "GoldSpawn", "GoldSpawnAnim", CatGold);
    co_await GoldSpawnAO->Initialize();
    co_await LoadBoxTemplate();
    co_await LoadPoopSprites();
    MagnetAO = std::make_shared<StageAnimObject>("game/scene/magnet.ab", "Magnet", "MagnetAnim", CatGold);
    co_await MagnetAO->Initialize();

    StageInputListener::Instance().Root = Owner();
    // The badges are drawn over every cat, so a finger on one sees that badge's cat.
    StageInputListener::Instance().TagOwnerAt = std::bind_front(&StageRoot::BadgeOwnerAt, Handle<StageRoot>(this));
    // This comes after the awaits, because building a map takes boxes from CatSpawnBoxPool, which
    // exists only once LoadBoxTemplate has finished.
    Player::Instance().UpdateStageMap = std::bind_front(&StageRoot::UpdateMap, Handle<StageRoot>(this));
}

void StageRoot::UpdateMap(int nPlanetId, int nMapId, std::function<void()> rCompleted) {
    StageManager& world = Player::Instance().StageMgr;
    const int planetID = nPlanetId > 0 ? nPlanetId : world.CurPlanetID();
    Planet* planet = world.GetPlanetByID(planetID);
    if (!planet) {
        Log::Error("无法找到需要显示的星球 PlanetID:{0}", planetID);
        return;
    }
    // The fallback is the chosen planet's own map, not the current planet's: UpdateMap(2, 0) shows
    // the map that planet 2 holds in CurMapID.
    const int mapID = nMapId > 0 ? nMapId : planet->CurMapID;
    Map* map = planet->GetMapByID(mapID);
    if (!map)
        Log::Error("无法找到需要显示的地图 PlanetID:{0} MapID:{1}", planetID, mapID);
    else if (map != CurrentMap)
        SwitchTo(planet, map, std::move(rCompleted));
}

Task<> StageRoot::SwitchTo(Planet* rPlanet, Map* rMap, std::function<void()> rCompleted) {
    // CurrentMap changes before the wait, so a second request for the same map during the change
    // counts as shown already and starts nothing.
    const Map* oldMap = std::exchange(CurrentMap, rMap);
    CurrentPlanet = rPlanet;
    IsSwitching = true;
    ClearCats();
    ClearCatSpawnBoxs();

    // Only the map IDs are compared: from 3 to 2 goes back and fades in, from 2 to 3 fades out.
    // The first map has no predecessor, so it fades out with false as the last argument.
    const bool goesBack = oldMap && rMap->MapID < oldMap->MapID;
    const Task<bool> change = goesBack ? mBackdrop->FadeInMap(rPlanet->PlanetID, rMap->MapID, true)
                                       : mBackdrop->FadeOutMap(rPlanet->PlanetID, rMap->MapID, oldMap != nullptr);
    const bool isLatest = co_await change;
    // A switch overtaken by a later one must neither build objects nor reset IsSwitching, as both
    // are then the later one's task. Its callback runs all the same.
    if (isLatest) {
        GeneratorCats();
        IsSwitching = false;
    }
    if (rCompleted)
        rCompleted();
}

void StageRoot::GeneratorCats() {
    // SwitchTo has emptied the stage once, but cats or boxes may have been added during its wait.
    // Left standing, they would come on top of those built here from the world.
    ClearCats();
    ClearCatSpawnBoxs();
    for (const Cat& slot : CurrentMap->Cats)
        for (int index = 0; index < slot.Num; ++index)
            TakeCat(slot.ID, index);
    AddMissingBoxes(false);
    // The player's list can name cats of other maps. The planet and map are read from the cat's
    // ID, and only boxes of the shown map are set up.
    for (const int catID : Player::Instance().Data().SuperBox)
        if (IsShowing(CatID::GetPlanetID(catID), CatID::GetMapID(catID)))
            AddCatSpawnBox(false, Vec3(0), catID, false);
}

bool StageRoot::IsCurrentMap(int nMapID) const {
    return CurrentMap && CurrentMap->MapID == nMapID;
}

bool StageRoot::IsShowing(int nPlanetID, int nMapID) const {
    // CurrentPlanet is set together with CurrentMap, so the first test also keeps a null planet
    // from being read before any map is shown.
    return IsCurrentMap(nMapID) && CurrentPlanet->PlanetID == nPlanetID;
}

void StageRoot::UpdateCurrentMapCatCount(const EventArg& rArg) const {
    Deref(CurrentMap).Cats = Deref(rArg.Get<Map*>(0)).Cats;
}

Vec3 StageRoot::RandomInCatMoveRect() const {
    return RandomBetween(*CatMoveMin, *CatMoveMax);
}

Vec3 StageRoot::RandomInSpawnRect() const {
    return RandomBetween(*SpawnMin, *SpawnMax);
}

void StageRoot::ClampRange(Vec3& rPosition) const {
    // Only x and y are taken from the clamped point and z is put back as it was, so depth alone
    // never makes IsOutOfRange true.
    const Vec2 inside = glm::clamp(rPosition, CatMoveMin->LocalPosition(), CatMoveMax->LocalPosition());
    rPosition = Vec3(inside, rPosition.z);
}

bool StageRoot::IsOutOfRange(Vec3 rPosition) const {
    Vec3 inside = rPosition;
    ClampRange(inside);
    return inside != rPosition;
}

Vec2 StageRoot::TransformChildVectorToUI(Vec3 rPosition, const Handle<RectTransform>& rRectTrans) const {
    // The way leads over screen pixels: the stage's camera projects the position, and the
    // interface's camera brings it into the rectangle. A local stage position will do as a world
    // one, since the stage's parents lie on the origin.
    return UITool::ScreenPointToLocalPointInRectangle(rRectTrans, StageCamera->WorldToScreen(rPosition),
                                                      UIRoot::Instance().UICamera);
}

Vec2 StageRoot::TransformChildVectorToUI(Vec3 rPosition) const {
    return TransformChildVectorToUI(rPosition, UIRoot::Instance().DynamicRoot->GetComponent<RectTransform>());
}

} // namespace Game
