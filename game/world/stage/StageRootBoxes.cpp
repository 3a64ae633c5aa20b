// The stage's boxes: making them, and opening them at a tap.

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "framework/sound/SoundManager.h"
#include "game/world/Player.h"
#include "game/world/stage/StageAssets.h"
#include "game/world/stage/StageInputListener.h"
#include "game/world/stage/StageRoot.h"
#include "ui/atlas/UIAtlasManager.h"

#include <algorithm>

namespace Game {
namespace {

// Makes the stage's boxes, gives them their pictures and turns a click on one into a cat.
// AddCatSpawnBox takes an object from the pool and lists it, and DressBox later adds the picture
// and registers it for touches. A click comes back through OnInputCatSpawnBox, which finds the box
// by its renderer and opens it as an ordinary or a super box. Opening changes the world's map
// first and the stage after it. CatSpawnObjects is the shared list, and RemoveBox undoes both the
// listing and the registration. LoadBoxTemplate must have finished before the first box is made.
constexpr const char* Appearing = "CatSpawnBoxSpawn";
constexpr const char* Standing = "CatSpawnBoxStand";
constexpr const char* OrdinaryPicture = "shop_upgrade1";
constexpr const char* SuperPicture = "shop_upgrade2";

constexpr float TouchScale = 1.8f;
/// A super box stays shut when its cat would take the cats and ordinary boxes beyond this.
constexpr int SuperBoxCrowdLimit = 23;
/// How far from a super box its effect plays.
constexpr float SuperBoxScatter = 0.4f;

/// Whether the world is a new player's: one box and no cat. The tutorial expects that box in the middle.
bool IsFirstBox() {
    StageManager& world = Player::Instance().StageMgr;
    const Planet& planet = world.Planets.at(0);
    const Map& map = planet.Maps.at(0);
    return world.CurPlanetID() == 1 && planet.CurMapID == 1 && map.CatNum() == 0 && map.BoxNum == 1;
}

} // namespace

Task<> StageRoot::LoadBoxTemplate() {
    // AddCatSpawnBox plays one of these two states by name, so the template is loaded with both.
    const std::vector<std::string> states{Appearing, Standing};
    mBoxTemplate = co_await StageAssets::LoadTemplate("game/scene/catspawnbox.ab", "CatSpawnBox", states);
    CatSpawnBoxPool = std::make_shared<GameObjectPool>("CatSpawnBoxPool", mBoxTemplate->Root());
}

void StageRoot::AddCatSpawnBox(bool bSetPosition, Vec3 rPosition, int nCatID, bool bPlayAnim) {
    const Handle<SceneObject> object = Deref(CatSpawnBoxPool).Alloc();
    object->SetParent(CatSpawn);
    object->SetLocalPosition(bSetPosition ? rPosition : RandomInSpawnRect());
    object->SetActive(true);
    object->GetComponent<Animator>()->Play(bPlayAnim ? Appearing : Standing);
    if (const Handle<SpriteRenderer> renderer = object->GetComponentInChildren<SpriteRenderer>())
        DressBox(CatSpawnObjects.emplace_back(CatSpawnBox{object, renderer, nCatID}));
}

// The box is taken by value, since the list may move or drop its entry while the picture loads.
Task<> StageRoot::DressBox(CatSpawnBox rBox) {
    const std::string name = rBox.CatID != 0 ? SuperPicture : OrdinaryPicture;
    const Ptr<Sprite> picture = co_await StageAssets::LoadPicture(name);
    // It may have been opened meanwhile, and its object given to another box.
    if (std::ranges::count(CatSpawnObjects, rBox) == 0)
        co_return;
    rBox.Sprite->SetSprite(picture);
    StageInputListener::Instance().Register(rBox.Sprite, {this, &StageRoot::OnInputCatSpawnBox}, TouchScale);
}

// Super boxes carry a cat's ID and are left out, so they never count towards the map's BoxNum.
int StageRoot::DefaultSpawnBoxCount() const {
    return static_cast<int>(std::ranges::count(CatSpawnObjects, 0, &CatSpawnBox::CatID));
}

void StageRoot::AddMissingBoxes(bool bPlayAnim) {
    // Asked once, before the loop. It is true only while BoxNum is 1, so at most one box is placed
    // in the middle and none lie on top of each other there.
    const bool inTheMiddle = IsFirstBox();
    for (int count = DefaultSpawnBoxCount(); count < CurrentMap->BoxNum; ++count)
        AddCatSpawnBox(inTheMiddle, Vec3(0), 0, bPlayAnim);
}

void StageRoot::OnInputCatSpawnBox(const Handle<SpriteRenderer>& rRenderer, SIType nType, Vec3, Vec3) {
    const auto found = std::ranges::find(CatSpawnObjects, rRenderer, &CatSpawnBox::Sprite);
    // Drags and other touches end here, as does a click on a renderer that is no longer listed,
    // before any sound is played.
    if (nType != SIType::Click || found == CatSpawnObjects.end())
        return;
    SoundManager::Instance().PlayMulti("cat_spawn_box");
    // A copy, as the world's events may change the list.
    const CatSpawnBox box = *found;
    if (box.CatID > 0)
        OpenSuperBox(box);
    else
        OpenOrdinaryBox(box);
}

void StageRoot::OpenOrdinaryBox(const CatSpawnBox& rBox) {
    const int catID = CurrentMap->OpenBox(false);
    if (catID == 0)
        Log::Error("无法开启箱子");
    else if (const int count = CurrentMap->GetCatNum(catID); count > 0)
        AddCat(catID, count - 1, rBox.GO->LocalPosition(), true, true);
    else
        Log::Error("无法生成猫 {0}，不再地图中！！", catID);
    RemoveBox(rBox);
}

void StageRoot::OpenSuperBox(const CatSpawnBox& rBox) {
    // The 1 stands for the cat about to come out. With 20 cats and 2 boxes the sum is 23 and the
    // box opens; with 3 boxes it is 24 and the box stays on the stage.
    if (CurrentMap->CatNum() + CurrentMap->BoxNum + 1 > SuperBoxCrowdLimit)
        return;
    // Read before the world adds the cat, so here the count itself is the new index: with 2 of its
    // kind present, the new one gets 2.
    const int index = CurrentMap->GetCatNum(rBox.CatID);
    // Turning an upright vector about z puts the effect on a circle of radius 0.4 round the box;
    // 180 degrees gives (0, -0.4, 0). The cat itself goes to a random place.
    const Vec3 offset = FromEulerDegrees({0, 0, Random::Range(0, 360)}) * Vec3(0, SuperBoxScatter, 0);
    if (CurrentMap->AddCat(rBox.CatID, 1))
        AddCat(rBox.CatID, index, rBox.GO->LocalPosition() + offset, true, true);
    RemoveBox(rBox);
    Player::Instance().RemoveSuperBox(rBox.CatID);
}

// By value, because ClearCatSpawnBoxs passes the list's own first entry, which the erase below
// overwrites or destroys.
void StageRoot::RemoveBox(CatSpawnBox rBox) {
    std::erase(CatSpawnObjects, rBox);
    StageInputListener::Instance().EndPress(rBox.Sprite);
    StageInputListener::Instance().Unregister(rBox.Sprite, {this, &StageRoot::OnInputCatSpawnBox});
    CatSpawnBoxPool->Free(rBox.GO);
    if (rBox.Sprite && rBox.Sprite->GetSprite()) {
        // The object goes back to the pool without a picture, so its next box does not show this
        // one's while its own is loading.
        rBox.Sprite->SetSprite(nullptr);
        UIAtlasManager::Instance().UnloadSprite(OrdinaryPicture);
    }
}

void StageRoot::ClearCatSpawnBoxs() {
    // Each call erases at least the front entry, which is what ends the loop.
    while (!CatSpawnObjects.empty())
        RemoveBox(CatSpawnObjects.front());
}

} // namespace Game
