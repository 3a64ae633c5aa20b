/*
 * Covers helpers that create, pool, find and update scene objects. The pool tests follow clones
 * through Alloc and Free, using handles that turn false once their object is destroyed. The others
 * check cloning and layers, a component search, a singleton component and a component that tools
 * or frames can update. In the pool tests the order of calls matters, since an Alloc takes a free
 * clone away from the next one.
 */
#include "core/CoreTypes.h"
#include "core/TSceneSingleton.h"
#include "core/pool/GameObjectPool.h"
#include "core/util/TEditorUpdateMB.h"
#include "core/util/UtilToolScene.h"
#include "engine/reflect/Value.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Orvane::Core {
namespace {

using namespace UtilTool;
using testing::ElementsAre;

struct Container : Component {};
struct Part : Component {};
struct Only : TSceneSingleton<Only> {};

struct Ticker : TEditorUpdateMB {
    void UpdateCustom() override { ++Ticks; }
    int Ticks = 0;
};

TEST(GameObjectPool, HandsOutFreeClonesBeforeMakingMore) {
    const Handle<SceneObject> cat = CreateGameObject("Cat");
    GameObjectPool pool("Cats", cat, 2);
    EXPECT_EQ(pool.RootGo()->Position(), Vec3(0, 1000, 0));
    // This call and the next use up the two clones made in advance. They come out inactive and
    // still under the root, so the third call has to make a new one, which has no parent.
    EXPECT_EQ(pool.Alloc()->Parent(), pool.RootGo());
    EXPECT_FALSE(pool.Alloc()->IsActive());

    const Handle<SceneObject> fresh = pool.Alloc();
    EXPECT_FALSE(fresh->Parent());
    fresh->SetLocalPosition(Vec3(3));
    fresh->SetLocalScale(Vec3(2));
    // Free switches the object off and resets its position and scale, so changes made by one user
    // do not reach the next.
    pool.Free(fresh);
    EXPECT_FALSE(fresh->IsActive());
    EXPECT_EQ(fresh->LocalPosition(), Vec3(0));
    EXPECT_EQ(fresh->LocalScale(), Vec3(1));
    EXPECT_EQ(pool.Alloc(), fresh);
}

TEST(GameObjectPool, ADoubleReleaseIsReportedAndPoolsOnce) {
    GameObjectPool pool("Cats", CreateGameObject("Cat"));
    const Handle<SceneObject> cat = pool.Alloc();
    pool.Free(cat);
    pool.Free(cat);
    pool.Free(nullptr);
    // Both messages come from the second Free; releasing null is ignored without a word.
    EXPECT_THAT(
        Testing::LogCapture::Current().Lines(),
        ElementsAre("Internal error. Trying to destroy object that is already released to pool.", "重复释放对象"));
    EXPECT_TRUE(Testing::TookErrors("重复释放对象"));
    EXPECT_EQ(pool.Alloc(), cat);
    // Had the second Free pooled the cat again, this call would hand out the same object twice.
    EXPECT_NE(pool.Alloc(), cat);
}

TEST(GameObjectPool, DestroySparesWhatIsHandedOut) {
    GameObjectPool pool(CreateGameObject("Holder"), CreateGameObject("Cat"));
    const Handle<SceneObject> out = pool.Alloc();
    const Handle<SceneObject> back = pool.Alloc();
    pool.Free(back);
    pool.Destroy();
    EXPECT_TRUE(out);
    EXPECT_FALSE(back);
    EXPECT_FALSE(pool.RootGo());
    EXPECT_THROW(pool.Alloc(), NullError);
}

TEST(UtilToolScene, ClonesNamesAndLayersObjects) {
    RegisterCoreTypes();
    const Handle<SceneObject> root = CreateGameObject("Root");
    const Handle<SceneObject> panel = CreateGameObject(root, "A", {&TypeOf<TEditorUpdateMB>()});
    panel->SetLocalPosition(Vec3(5));
    // The parent comes first and the source second, so the clone becomes a child of the object it
    // copies. It keeps the name and the component but starts at the origin, not at 5.
    const Handle<SceneObject> clone = CreateGameObject(panel, panel);
    EXPECT_TRUE(clone->GetComponent<TEditorUpdateMB>());
    EXPECT_EQ(clone->LocalPosition(), Vec3(0));
    EXPECT_EQ(GetTransformPath(clone), "A/A");
    EXPECT_EQ(GetTransformPath(root), "");

    SetLayer(root, "UI", true);
    // An unknown layer name gives -1, and with false as the last argument the child keeps the UI
    // layer from the call above.
    SetLayer(panel, "Nowhere", false);
    EXPECT_EQ(panel->GetLayer(), -1);
    EXPECT_EQ(clone->GetLayer(), Layer::UI);
}

TEST(UtilToolScene, ASearchStopsAtNestedContainersOfItsOwnKind) {
    const Handle<SceneObject> outer = CreateGameObject("Outer");
    const Handle<SceneObject> inner = CreateGameObject(outer, "Inner");
    const Handle<SceneObject> hidden = CreateGameObject(outer, "Hidden");
    hidden->SetActive(false);
    inner->AddComponent<Container>();
    CreateGameObject(inner, "Below")->AddComponent<Part>();
    // The Part on Below is left out because Inner is itself a Container, which ends the search on
    // that branch. Hidden counts although it is inactive.
    const std::vector expected{outer->AddComponent<Part>(), hidden->AddComponent<Part>()};
    EXPECT_EQ(GetComponentsInChildrenUtilOrigin<Part>(*outer->AddComponent<Container>()), expected);
}

TEST(TSceneSingleton, IsTheFirstToWakeWhileThatLives) {
    EXPECT_THROW(Only::Instance(), NullError);
    const Handle<SceneObject> host = CreateGameObject("Host");
    const Handle<Only> first = host->AddComponent<Only>();
    host->AddComponent<Only>();
    EXPECT_EQ(&Only::Instance(), first.Get());
    first->Destroy();
    // The second component is still alive here but does not move up; the third takes the place
    // when it wakes.
    EXPECT_FALSE(Only::HasInstance());
    const Handle<Only> third = host->AddComponent<Only>();
    EXPECT_EQ(&Only::Instance(), third.Get());
}

TEST(TEditorUpdateMB, IsUpdatedByToolsOrByFramesButNeverBoth) {
    const Handle<SceneObject> host = CreateGameObject("Host");
    host->SetActive(false);
    const Handle<Ticker> ticker = host->AddComponent<Ticker>();
    ticker->OnEditorUpdate();
    EXPECT_EQ(ticker->Ticks, 1);
    host->SetActive(true);
    // Does nothing now that the host is active: the total of 2 comes from the earlier call and the
    // frame below.
    ticker->OnEditorUpdate();
    Testing::RunFrames();
    EXPECT_EQ(ticker->Ticks, 2);
}

} // namespace
} // namespace Orvane::Core
