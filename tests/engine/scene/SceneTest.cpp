/*
 * Drives scene objects through their life and checks which component hooks run, and in what order.
 * A Probe writes a line with its object's name and the hook into the Journal of the Runtime, and a
 * test runs frames and takes the lines. A Probe can also run an Action inside a chosen hook, which
 * is how the tests destroy objects or throw in the middle of a pass. Further cases cover cloning,
 * opening a scene from a Template, and the arithmetic of transforms.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Runtime.h"
#include "engine/reflect/TypeModule.h"
#include "engine/scene/Template.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct Journal {
    // Leaves the journal empty, so the next expectation sees only the hooks that ran since this
    // call.
    static std::vector<std::string> Take() { return std::exchange(Runtime::Local<Journal>().Lines, {}); }
    std::vector<std::string> Lines;
};

// A described struct that is no component, so that cloning has to follow a handle inside a struct
// inside a vector.
struct Link {
    static void Describe(TypeBuilder<Link>& rType) { rType.Field("Target", &Link::Target); }
    Handle<SceneObject> Target;
};

struct Probe : Component {
    static void Describe(TypeBuilder<Probe>& rType) {
        rType.Field("Order", &Probe::Order).Field("Friend", &Probe::Friend).Field("Links", &Probe::Links);
    }

    int ExecutionOrder() const override { return Order; }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& rHook) {
        // The line is written before the Action runs, so a hook that throws or destroys its own
        // object still shows in the journal. Nothing may touch the probe after the Action, which
        // may have destroyed it.
        Runtime::Local<Journal>().Lines.push_back(Owner()->Name() + " " + rHook);
        if (rHook == Trigger)
            Action();
    }

    int Order = 0;
    Handle<Probe> Friend;
    std::vector<Link> Links;
    // The name of the hook that runs Action, such as "frame". While it is unset no hook matches.
    std::string Trigger;
    std::function<void()> Action;
};

class SceneTest : public testing::Test {
protected:
    SceneTest() {
        TypeModule("Tests", "Tests").Add<Link>("Link").Add<Probe, Component>("Probe");
        // Probes added under an inactive root do not wake, so a test can finish setting them up
        // first.
        mRoot->SetActive(false);
    }

    static Handle<Probe> AddProbe(const char* rName, const Handle<SceneObject>& rParent, int nOrder = 0) {
        Handle<Probe> probe = SceneObject::Create(rName, rParent)->AddComponent<Probe>();
        // Set after the component is added. Only under an inactive parent is it sure to be there
        // before the probe wakes.
        probe->Order = nOrder;
        return probe;
    }

    Handle<SceneObject> mRoot = SceneObject::Create("Root");
};

TEST_F(SceneTest, HooksComeInExecutionOrderFromFirstActivation) {
    // Created first but with the higher order, so the lines below can put "a" first only by
    // execution order.
    AddProbe("b", mRoot, 80);
    AddProbe("a", mRoot);
    RunFrames();
    EXPECT_THAT(Journal::Take(), ElementsAre());

    mRoot->SetActive(true);
    EXPECT_THAT(Journal::Take(), ElementsAre("a wake", "b wake", "a enable", "b enable"));
    RunFrames();
    // Start waits for the first frame after activation. Each phase goes through both probes before
    // the next begins, and these frames hold two fixed steps.
    EXPECT_THAT(Journal::Take(), ElementsAre("a start", "b start", "a fixed", "b fixed", "a fixed", "b fixed",
                                             "a frame", "b frame", "a late", "b late"));

    mRoot->SetActive(false);
    mRoot->SetActive(true);
    mRoot->Destroy();
    RunFrames();
    // Being switched off and on again repeats disable and enable, but neither wake nor start.
    EXPECT_THAT(Journal::Take(), ElementsAre("a disable", "b disable", "a enable", "b enable", "a disable", "b disable",
                                             "b destroy", "a destroy"));
}

TEST_F(SceneTest, AnObjectMayDestroyItsHierarchyFromAnyOfItsHooks) {
    for (const char* hook : {"wake", "enable", "start", "frame", "disable", "destroy"}) {
        SCOPED_TRACE(hook);
        const Handle<SceneObject> parent = SceneObject::Create("Parent", mRoot);
        const Handle<Probe> probe = AddProbe("a", parent);
        const Handle<Probe> sibling = AddProbe("b", parent);
        // A handle turns false once its object is destroyed. The weak pointer tells besides
        // whether the memory has been let go.
        const std::weak_ptr<Object> memory = probe->weak_from_this();
        probe->Trigger = hook;
        probe->Action = [parent] { parent->Destroy(); };

        // Leaving the inactive root is what wakes the probes, after Trigger and Action have been
        // set.
        parent->SetParent(nullptr);
        RunFrames();
        // For "disable" and "destroy" nothing has happened so far. Destroying the object sets the
        // hook off, which then destroys the parent while its child is already going.
        if (probe)
            probe->Owner()->Destroy();

        EXPECT_FALSE(parent || probe || sibling);
        EXPECT_THROW(sibling->IsEnabled(), NullError);
        // Destroyed twice, from outside and from its own hook, the object still gets the hook
        // once.
        EXPECT_THAT(Journal::Take(), testing::Contains("a destroy").Times(1));
        RunFrames();
        // The memory may outlive the object until another frame has run, but no longer.
        EXPECT_TRUE(memory.expired());
    }
}

TEST_F(SceneTest, AFailingHookIsLoggedAndTheOthersStillRun) {
    const Handle<Probe> failing = AddProbe("a", nullptr);
    failing->Trigger = "frame";
    failing->Action = [] { throw IoError("hairball"); };
    AddProbe("b", nullptr);
    RunFrames();
    EXPECT_THAT(Journal::Take(), testing::Contains("b frame"));
    EXPECT_TRUE(TookErrors("hairball"));
}

TEST_F(SceneTest, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
    const Handle<SceneObject> outsider = SceneObject::Create("Outsider");
    const Handle<Probe> first = AddProbe("a", mRoot);
    first->Friend = AddProbe("b", mRoot);
    // One target inside the hierarchy that is cloned and one outside it.
    first->Links = {{mRoot}, {outsider}};

    const Handle<SceneObject> copy = mRoot->Clone();
    const Handle<Probe> copied = copy->Find("a")->GetComponent<Probe>();

    EXPECT_EQ(copy->Name(), "Root(Clone)");
    EXPECT_FALSE(copy->IsActiveSelf());
    EXPECT_EQ(copied->Friend->Owner()->Path(), "Root(Clone)/b");
    EXPECT_EQ(copied->Links.at(0).Target, copy);
    EXPECT_EQ(copied->Links.at(1).Target, outsider);
}

TEST_F(SceneTest, OpeningASceneReplacesAllButTheKeptObjects) {
    const Template level("Level");
    AddProbe("Door", SceneObject::Create("House", level.Root()));
    const Handle<SceneObject> kept = SceneObject::Create("Kept");
    Scene& scene = Scene::Current();
    scene.KeepAcrossLoads(*kept);

    scene.Open(level);

    // The template's own Door has noted nothing. Only the one made by opening the level wakes.
    EXPECT_THAT(Journal::Take(), ElementsAre("Door wake", "Door enable"));
    EXPECT_TRUE(kept && !mRoot);
    EXPECT_TRUE(scene.Find("Door") && scene.Find("/House/Door"));
    // A path with a leading slash starts at a root, and Door is none. Without the slash, a part
    // still has to be a whole name.
    EXPECT_FALSE(scene.Find("/Door") || scene.Find("ouse/Door"));
    scene.Close("Level");
    EXPECT_EQ(scene.Roots().size(), 1U);
}

TEST_F(SceneTest, TransformsComposeAndSurviveAChangeOfParent) {
    const Handle<SceneObject> child = SceneObject::Create("Child", mRoot);
    child->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(child->Position(), Vec3(1, 0, 0));
    mRoot->SetLocalPosition({10, 0, 0});
    mRoot->SetLocalEulerAngles({0, 0, 90});
    mRoot->SetLocalScale(Vec3(2));
    // Scale, then turn, then move: (1, 0, 0) becomes (2, 0, 0), turned by 90 degrees (0, 2, 0),
    // and moved (10, 2, 0).
    EXPECT_LT(glm::distance(child->Position(), Vec3(10, 2, 0)), 1e-5f);
    // The child hangs under the root already, so this would close a ring.
    EXPECT_THROW(mRoot->SetParent(child), ArgumentError);

    child->SetParent(nullptr, Keep::World);
    // With no parent left, the local values must take over what the parent gave: the position (10,
    // 2, 0) and the scale 2.
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(10, 2, 0)), 1e-5f);
    EXPECT_EQ(child->LocalScale(), Vec3(2));
}

} // namespace
} // namespace Orvane
