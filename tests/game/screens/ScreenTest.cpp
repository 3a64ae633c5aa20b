/*
 * Builds a known game state and offers the touch helpers that the screen tests share. StartWith
 * edits the player's record through Player, relaunches the game through the inherited Play driver,
 * then freezes gold. The rest either look up live scene objects by path or act on them: a tap goes
 * to the middle of the object's rectangle in the window and then waits for pop-ups to settle, so a
 * caller can check the result on its next line.
 */
#include "tests/game/screens/ScreenTest.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Image.h"
#include "framework/sound/SoundManager.h"
#include "game/world/tutorial/GameNavigation.h"
#include "tools/drive/Inspection.h"

namespace Game::Testing {

void ScreenTest::StartWith(const std::map<int, int>& rCats, double fGold) {
    StageManager& world = Me().StageMgr;
    world.Restart();
    for (const auto& [catID, count] : rCats) {
        Planet& planet = Deref(world.GetPlanetByID(CatID::GetPlanetID(catID)));
        // The launch would mend a planet passed that is not unlocked, and tell the player.
        for (int passed = 1; passed < planet.PlanetID; ++passed) {
            Planet& before = Deref(world.GetPlanetByID(passed));
            before.Unlock();
            before.SetDirty();
        }
        planet.Unlock();
        planet.SetDirty();
        Map& map = planet.CurMap();
        // The levels up to the given one get their IDs, but just the given one gets a count. For
        // 10105 with count 1, levels 1 to 5 are known and one cat of level 5 stands on the map.
        for (int level = 1; level <= CatID::GetCatIndex(catID); ++level)
            map.Cats.at(level).ID = CatID::MakeID(planet.PlanetID, map.MapID, level);
        map.Cats.at(CatID::GetCatIndex(catID)).Num = count;
        map.BoxNum = 0;
        // The map is walked in ascending order of ID, so the highest planet passed in ends up as
        // the current one.
        world.SetCurPlanetID(planet.PlanetID);
    }
    while (GameNavigation::CheckIsInGuide())
        ++Data().GameNavigationStep;
    Data().SetDirty();
    Play.Restart();
    Play.Until("MainPanel");
    Play.Wait(2);

    // Production stops and gold is set after the launch, so whatever the launch itself paid out is
    // overwritten.
    for (Planet& planet : Me().StageMgr.Planets)
        planet.Maps.at(0).ProductionPS = 0;
    Data().Gold = fGold;
    Play.RunFrame();
}

void ScreenTest::Tap(std::string_view rPath) {
    Tap(Play.Get(rPath));
}

void ScreenTest::Tap(const Handle<SceneObject>& rObject) {
    Play.Tap(Drive::WindowRect(*rObject).value().Center());
    Settle();
}

Handle<SceneObject> ScreenTest::Row(int nIndex, std::string_view rList) const {
    return Play.Get(rList)->Find("Content")->Child(nIndex);
}

void ScreenTest::ChooseFromMenu(std::string_view rCaption) {
    if (!IsShown("Damboard"))
        Tap("MenuBtn");
    int index = 0;
    // The caption has to be in the list, as the search ends on a match alone.
    while (TextOf(Row(index, "MenuList")) != rCaption)
        ++index;
    Tap(Row(index, "MenuList"));
}

void ScreenTest::WatchAdvert() {
    Play.Until("AdvertCard/Close");
    Tap("AdvertCard/Close");
}

bool ScreenTest::IsShown(std::string_view rPath) {
    return static_cast<bool>(Scene::Current().Find(rPath));
}

std::string ScreenTest::TextOf(const Handle<SceneObject>& rObject) {
    return Drive::ShownText(*rObject).value();
}

std::string ScreenTest::SpriteOf(const Handle<SceneObject>& rObject) {
    const Ptr<Sprite>& sprite = rObject->GetComponent<Image>()->GetSprite();
    return sprite ? sprite->Name() : "";
}

std::vector<std::string> ScreenTest::OpenPopups() const {
    std::vector<std::string> names;
    for (const Handle<SceneObject>& popup : Play.Get("__popupRoot")->Children())
        names.push_back(popup->Name());
    return names;
}

std::string ScreenTest::LastSound() {
    const Ptr<AudioClip>& clip = SoundManager::Instance().SingleSource->Clip();
    return clip ? clip->Name() : "";
}

} // namespace Game::Testing
