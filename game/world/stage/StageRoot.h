#pragma once

#include "core/TSceneSingleton.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/physics/Physics.h"
#include "engine/task/Task.h"
#include "game/world/stage/SICallback.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Orvane {
class Camera;
class RectTransform;
class Sprite;
class Template;
namespace Core {
class GameObjectPool;
}
namespace Framework {
struct EventArg;
}
} // namespace Orvane

namespace Game {

class Map;
class Planet;
class StageAnimObject;
class StageBackdrop;
class StageCatObject;

/// A box on the stage.
struct CatSpawnBox {
    Handle<SceneObject> GO;
    /// Its picture and its touch area.
    Handle<SpriteRenderer> Sprite;
    /// The cat inside a super box; 0 for an ordinary box.
    int CatID = 0;

    bool operator==(const CatSpawnBox&) const = default;
};

/// Shows one map of the world: its picture, an object for each of its cats and boxes, and their effects. It changes the
/// world only through the world's own rules. Positions are local to the stage's parent objects, which all lie on the
/// world's origin. Each group of operations has its own source file.
class StageRoot : public TSceneSingleton<StageRoot> {
public:
    using CatList = std::vector<Handle<StageCatObject>>;

    static void Describe(TypeBuilder<StageRoot>& rType);

    // The shown map

    /// Binds the world's events and loads the templates. No map is shown yet.
    Task<> Initialize();
    /// Starts showing a map; an ID of 0 means the current one. Nothing happens, not even the callback, when that map is
    /// unknown or shown already. Of switches that overlap, the last decides what is shown.
    void UpdateMap(int nPlanetId, int nMapId, std::function<void()> rCompleted = nullptr);
    /// Whatever the planet.
    bool IsCurrentMap(int nMapID) const;
    bool IsShowing(int nPlanetID, int nMapID) const;
    void UpdateCurrentMapCatCount(const EventArg& rArg) const;

    // Places

    Vec3 RandomInCatMoveRect() const;
    Vec3 RandomInSpawnRect() const;
    void ClampRange(Vec3& rPosition) const;
    bool IsOutOfRange(Vec3 rPosition) const;
    /// The point of that rectangle, or of the interface's dynamic root, that covers a position of the stage.
    Vec2 TransformChildVectorToUI(Vec3 rPosition, const Handle<RectTransform>& rRectTrans) const;
    Vec2 TransformChildVectorToUI(Vec3 rPosition) const;

    // Cats

    /// In the order they came.
    const CatList& CatObjs() const { return CatObjects; }
    /// The effect plays at rPosition even when the cat goes to a random place.
    Handle<StageCatObject> AddCat(int nCatId, int nIndex, Vec3 rPosition, bool bPlaySpawnAnim, bool bRandomPosition);
    void RemoveCatObject(Handle<StageCatObject> rCatObject);
    /// Takes the cat off the list and numbers the rest of its kind again.
    void RecalcCatObjectIndex(Handle<StageCatObject> rCatObject);
    int GetCurCatsNumber() const { return static_cast<int>(CatObjects.size()); }
    /// 0 when there is no cat.
    int GetRandomCatIndex() const;
    /// 0 when there is no such cat.
    int GetCatIDByIndex(int nIndex) const;
    /// The top left corner of a cat's picture in the dynamic root; (-100, -100, 0) when there is no such cat.
    Vec3 GetOneCatsPosFromStageForChat(int nIndex) const;

    // Badges

    /// A cat's level badge, where the player sees it.
    struct ShownBadge {
        Handle<StageCatObject> Cat;
        Ptr<Sprite> Picture;
        /// In world units: below its cat, pushed aside where it would cover another badge's digits.
        Rect Place;
    };
    /// The badges of the cats on the stage, that of the cat furthest back first.
    std::vector<ShownBadge> ShownBadges() const;
    /// Where a cat's badge is shown; none while it has none.
    std::optional<Rect> ShownBadgeOf(const StageCatObject& rCat) const;
    /// The picture of the cat whose badge is shown at that place, that of the cat in front where badges overlap.
    Handle<SpriteRenderer> BadgeOwnerAt(Vec2 rPlace) const;

    // Boxes

    /// The box is on the list at once; it answers touches when its picture has loaded.
    void AddCatSpawnBox(bool bSetPosition, Vec3 rPosition, int nCatID, bool bPlayAnim);
    /// The ordinary boxes on the stage.
    int DefaultSpawnBoxCount() const;

    // Merging

    /// Merges a dropped cat with the nearest of its kind that it touches.
    void CheckAndCompres(Handle<StageCatObject> rCompose);
    /// Replaces those cats by the new one, after pulling them together if bCompoundAnim is set.
    Task<> CompoundCat(CatList rCats, int nNewCatID, int nNewCatIndex, bool bNextMap, Vec3 rPosition,
                       bool bCompoundAnim);
    /// Sends a cat off towards the next map.
    Task<> PlayNextMapCat(Handle<StageCatObject> rNewCatObject);

    // Effects

    /// Drops a heap that turns into gold, and announces what that many seconds of the cat are worth. It credits
    /// nothing. nAccelerate is the speed-up ratio, which picks the heap.
    void SpawnGold(Vec3 rPosition, int nIndex, bool bRight, int nCatID, float fSpawnLength, int nAccelerate);
    /// A shooting star.
    Task<> SpawnStar();

    // Set in the scene

    /// The map's picture, and a second one in front of it for the change.
    Handle<SpriteRenderer> Planet0;
    Handle<SpriteRenderer> Planet1;
    Handle<SceneObject> Cats;
    Handle<SpriteRenderer> CatTemplate;
    /// The parents of the effects and of the boxes.
    Handle<SceneObject> CatGold;
    Handle<SceneObject> CatSpawn;
    /// The corners of the area where cats walk, and of that where boxes appear.
    Handle<SceneObject> CatMoveMin;
    Handle<SceneObject> CatMoveMax;
    Handle<SceneObject> SpawnMin;
    Handle<SceneObject> SpawnMax;
    /// A cat's width and height while it drops gold, over a time of 0 to 1.
    AnimationCurve CatSpwanAnimX;
    AnimationCurve CatSpwanAnimY;
    Handle<Camera> StageCamera;
    /// Where a cat leaves for the next map, by the shown map's ID.
    std::vector<Handle<SceneObject>> MapPoints;
    Handle<SceneObject> StarParent;
    Handle<SpriteRenderer> StarTemplate;

    // The present state

    /// From the start of a switch until the new map's objects stand.
    bool IsSwitching = false;
    /// The world's own; null until the first map is shown.
    Planet* CurrentPlanet = nullptr;
    Map* CurrentMap = nullptr;
    CatList CatObjects;
    std::vector<CatSpawnBox> CatSpawnObjects;
    /// From the plainest heap to the grandest.
    std::vector<Ptr<Sprite>> PoopSprites;
    Ptr<GameObjectPool> CatPool;
    Ptr<GameObjectPool> CatSpawnBoxPool;
    Ptr<GameObjectPool> StarPool;
    Ptr<StageAnimObject> CatSpawnAO;
    Ptr<StageAnimObject> MagnetAO;
    Ptr<StageAnimObject> GoldSpawnAO;
    /// The search for a partner sees no more cats than fit here.
    std::array<Physics::Hit, 10> Hit2D;

private:
    void OnWake() override;
    Task<> SwitchTo(Planet* rPlanet, Map* rMap, std::function<void()> rCompleted);
    void GeneratorCats();

    Handle<StageCatObject> TakeCat(int nCatId, int nIndex);
    void ClearCats();

    Task<> LoadBoxTemplate();
    Task<> DressBox(CatSpawnBox rBox);
    void AddMissingBoxes(bool bPlayAnim);
    void OnInputCatSpawnBox(const Handle<SpriteRenderer>& rRenderer, SIType nType, Vec3 rPosition, Vec3 rDragOffset);
    void OpenOrdinaryBox(const CatSpawnBox& rBox);
    void OpenSuperBox(const CatSpawnBox& rBox);
    void RemoveBox(CatSpawnBox rBox);
    void ClearCatSpawnBoxs();

    Handle<StageCatObject> FindPartner(const StageCatObject& rDropped);

    Task<> LoadPoopSprites();

    void BindEvents();
    /// Whether a change to that map has objects to change. A switch builds them from the world when it ends.
    bool Mirrors(int nPlanetID, int nMapID) const { return IsShowing(nPlanetID, nMapID) && !IsSwitching; }
    void OnEventStageAutoCompound(const EventArg& rArg);
    void OnEventStageAutoOpenBox(const EventArg& rArg);
    void OnEventStageChangePlaent(const EventArg& rArg);
    void OnEventStageBoxAdded(const EventArg& rArg);
    void OnEventStageCatUnlock(const EventArg& rArg);
    void OnEventStageMapUnlock(const EventArg& rArg);
    void OnEventStageNewSuperBox(const EventArg& rArg);
    void OnEventRemoveLowCat(const EventArg& rArg);

    Ptr<StageBackdrop> mBackdrop;
    Ptr<Template> mBoxTemplate;
};

} // namespace Game
