// The stage's cat objects: making, numbering, finding and releasing them.

#include "core/collections/ArrayExpand.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/flow/tables/RofManager.h"
#include "game/world/stage/StageAnimObject.h"
#include "game/world/stage/StageCatObject.h"
#include "game/world/stage/StageRoot.h"
#include "ui/atlas/UIAtlasManager.h"

#include <algorithm>

namespace Game {

// Keeps the stage's cat objects in step with CatObjects, the list that the other methods read.
// TakeCat fetches an object from the pool, initializes it and lists it; AddCat builds on it by
// adding a place and an effect. Single cats leave through RemoveCatObject, which also closes the
// gap in their kind's numbering, while ClearCats releases them all at once. The index of a cat
// counts within its kind, whereas the lookups at the end take a position in the whole list.
Handle<StageCatObject> StageRoot::TakeCat(int nCatId, int nIndex) {
    const Handle<SceneObject> object = CatPool->Alloc();
    object->SetName(fmt::format("{0}-{1}", nCatId, nIndex));
    object->SetParent(Cats);
    object->SetActive(true);
    const Handle<StageCatObject> cat = object->GetComponent<StageCatObject>();
    cat->Initialize(nCatId, nIndex);
    if (std::ranges::count(CatObjects, cat) > 0)
        Log::Error("重复添加...");
    return CatObjects.emplace_back(cat);
}

Handle<StageCatObject> StageRoot::AddCat(int nCatId, int nIndex, Vec3 rPosition, bool bPlaySpawnAnim,
                                         bool bRandomPosition) {
    Handle<StageCatObject> cat = TakeCat(nCatId, nIndex);
    cat->TargetPos = bRandomPosition ? RandomInCatMoveRect() : rPosition;
    // Place and target are the same, so the cat starts out with no way to go.
    cat->Owner()->SetLocalPosition(cat->TargetPos);
    // A pooled object may still have the scale of its last use.
    cat->Owner()->SetLocalScale(Vec3(1));
    if (bPlaySpawnAnim)
        CatSpawnAO->AsyncSpawnAnim(rPosition);
    return cat;
}

// Numbers follow the order of the list. If the cat with index 1 leaves three of a kind, the one
// with 2 becomes 1; other kinds keep theirs.
void StageRoot::RecalcCatObjectIndex(Handle<StageCatObject> rCatObject) {
    std::erase(CatObjects, rCatObject);
    int index = 0;
    for (const Handle<StageCatObject>& cat : CatObjects)
        if (cat->ID == rCatObject->ID)
            cat->Index = index++;
}

void StageRoot::RemoveCatObject(Handle<StageCatObject> rCatObject) {
    // This comes first, as it needs the cat's ID to find the rest of its kind.
    RecalcCatObjectIndex(rCatObject);
    rCatObject->Unitialize();
    CatPool->Free(rCatObject->Owner());
}

void StageRoot::ClearCats() {
    // The list is emptied before the first cat is released, so code that reads it meanwhile finds
    // no cat that is half gone.
    for (const Handle<StageCatObject>& cat : std::exchange(CatObjects, {})) {
        cat->Unitialize();
        CatPool->Free(cat->Owner());
        if (const RofCatRow* row = RofManager::Instance().RofCatTable().GetDataByID(cat->ID))
            UIAtlasManager::Instance().UnloadSprite(row->Pic);
    }
}

int StageRoot::GetRandomCatIndex() const {
    return Random::Range(0, GetCurCatsNumber());
}

int StageRoot::GetCatIDByIndex(int nIndex) const {
    // An index outside the list and an empty handle both give 0.
    return ArrayExpand::IsValid(CatObjects, nIndex) && CatObjects[nIndex] ? CatObjects[nIndex]->ID : 0;
}

Vec3 StageRoot::GetOneCatsPosFromStageForChat(int nIndex) const {
    constexpr Vec3 Nowhere{-100, -100, 0};
    if (!ArrayExpand::IsValid(CatObjects, nIndex))
        return Nowhere;
    const StageCatObject& cat = *CatObjects[nIndex];
    const Vec2 half = cat.Sprite->Bounds().Size / 2.0f;
    // Half the size leads from the middle to the corner: a picture 2 wide and 1 high at (3, 1) has
    // its top left at (2, 1.5).
    return {TransformChildVectorToUI(cat.Owner()->Position() + Vec3(-half.x, half.y, 0)), 0};
}

} // namespace Game
