/*
 * Tests the hosts that create game code by type name and pass engine life-cycle calls on to it.
 * The fixture registers Logic for GameMainLogic and Hosted for MBContainer in a module called
 * Hosts, then adds that assembly so the names resolve. Both classes write each forwarded call into
 * Calls. The tests cause the calls through frames, scene notifications and activation, and compare
 * the text.
 */
#include "engine/reflect/TypeModule.h"
#include "engine/scene/Scene.h"
#include "engine/task/Wait.h"
#include "framework/FrameworkTypes.h"
#include "framework/app/GameLoading.h"
#include "framework/app/GameMainLogic.h"
#include "framework/app/LocalizationManager.h"
#include "framework/app/TypeResolveManager.h"
#include "framework/objects/MBContainer.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Orvane::Framework {
namespace {

using namespace Testing;

struct Logic : IGameLogicManager {
    bool IsStarted() const override { return Started; }
    void SetIsStarted(bool bIsStarted) override { Started = bIsStarted; }
    void Update() override { Calls += "frame "; }
    void Puase() override { Calls += "pause "; }
    void Resume() override { Calls += "resume "; }
    Task<> Initialize() override {
        // Waiting one frame before failing leaves a moment in which the logic exists but has not
        // finished starting.
        co_await Wait::NextFrame();
        throw IoError("the start-up broke");
    }

    bool Started = false;
    std::string Calls;
};

struct Hosted : IMBProxy {
    void AwakeProxy(Handle<SceneObject> rGo, Ptr<const VelumObjects> rObjects) override {
        Calls += "awake on " + rGo->Name();
        // Keeps the shared list itself and not a copy, so the test can see it emptied when the
        // container is destroyed.
        Objects = rObjects;
    }
    void StartProxy() override { Calls += ", start"; }
    void UpdateProxy() override { Calls += ", frame"; }
    void OnDestroyProxy() override { Calls += ", destroy"; }
    void OnEnableProxy() override { Calls += ", enable"; }
    void OnDisableProxy() override { Calls += ", disable"; }

    std::string Calls;
    Ptr<const VelumObjects> Objects;
};

class Hosts : public testing::Test {
protected:
    Hosts() {
        RegisterFrameworkTypes();
        TypeModule("Hosts", "Hosts").Add<Logic, IGameLogicManager>("Logic").Add<Hosted, IMBProxy>("Hosted");
        TypeResolveManager::Instance().AddAssembly("Hosts");
    }

    Task<> StartLogic(std::string rScript) {
        // The script name has to be in place before Initialize is called, because the logic is
        // looked up by it.
        mMain->MainLogicScript = std::move(rScript);
        return mMain->Initialize();
    }

    Handle<SceneObject> mObject = SceneObject::Create("Panel");
    Handle<GameMainLogic> mMain = SceneObject::Create("Main")->AddComponent<GameMainLogic>();
};

TEST_F(Hosts, NamesResolveOnlyInAddedAssemblies) {
    TypeResolveManager& types = TypeResolveManager::Instance();
    // Adding an assembly twice, or one that does not exist, must change nothing: each type is
    // still listed once.
    types.AddAssembly("Hosts");
    types.AddAssembly("Nowhere");
    EXPECT_THAT(types.GetAllTypes(), testing::ElementsAre(&TypeOf<Logic>(), &TypeOf<Hosted>()));
    EXPECT_TRUE(types.Instantiate<Logic>("Hosts.Logic"));
    // A known type of the wrong base throws, while a name from an assembly that was not added just
    // gives null. MBContainer is registered, but its assembly is not among those added here.
    EXPECT_THROW(types.Instantiate<Logic>("Hosts.Hosted"), TypeError);
    EXPECT_FALSE(types.Instantiate<MBContainer>("Orvane.Framework.MBContainer"));
    // Initialising again forgets the added assemblies, so a name that worked before resolves to
    // nothing.
    types.Initialize();
    EXPECT_EQ(types.GetType("Hosts.Logic"), nullptr);
}

TEST_F(Hosts, ANameThatIsNoMainLogicFaultsTheStartUp) {
    // An empty name, an unknown one and a type that is no game logic end the same way, and no
    // half-made logic object stays behind.
    for (const char* script : {"", "Hosts.Missing", "Hosts.Hosted"}) {
        EXPECT_THROW(Finish(StartLogic(script)), NullError) << script;
        EXPECT_FALSE(mMain->MainLogicObj);
    }
}

TEST_F(Hosts, TheLogicGetsFramesDuringAndAfterAFailedStartUp) {
    EXPECT_THROW(Finish(StartLogic("Hosts.Logic")), IoError);
    RunFrames();
    // One frame falls in the wait inside Initialize, the other comes from RunFrames after the
    // failure.
    EXPECT_EQ(dynamic_cast<Logic&>(*mMain->MainLogicObj).Calls, "frame frame ");
}

TEST_F(Hosts, PauseAndFocusDecideTogether) {
    struct Case {
        bool Focus, Pause, Started;
        const char* Call;
    };
    // The game should run only with focus and without pause, and a call is made only if Started
    // says otherwise. Focused, not paused and not started gives a resume; the same while started
    // gives nothing. The rows cover all eight combinations.
    const Case cases[] = {{true, false, false, "resume "}, {true, false, true, ""},
                          {true, true, true, "pause "},    {true, true, false, ""},
                          {false, false, true, "pause "},  {false, true, true, "pause "},
                          {false, false, false, ""},       {false, true, false, ""}};
    const auto logic = std::make_shared<Logic>();
    mMain->MainLogicObj = logic;
    for (const Case& row : cases) {
        logic->Started = row.Started;
        Scene::Current().NotifyFocus(row.Focus);
        // The focus notification may already have caused a call, so it is wiped and only the
        // answer to the pause notification is compared.
        logic->Calls.clear();
        Scene::Current().NotifyPause(row.Pause);
        EXPECT_EQ(logic->Calls, row.Call) << row.Focus << row.Pause << row.Started;
    }

    Scene::Current().NotifyFocus(true);
    mMain->SetEnabled(false);
    mMain->SetEnabled(true);
    logic->Started = true;
    Scene::Current().NotifyPause(false);
    EXPECT_EQ(logic->Calls, "pause ") << "enabled anew, it counts as unfocused";
}

TEST_F(Hosts, AClonedContainerPassesItsLifeAndItsOwnReferencesOn) {
    // The object is inactive while its container is set up, and so is the clone made from it. The
    // hosted object therefore wakes only when the clone is switched on, with class name and
    // references in place.
    mObject->SetActive(false);
    const Handle<MBContainer> original = mObject->AddComponent<MBContainer>();
    original->SetClassName("Hosts.Hosted");
    // Two references share one name on purpose: the first points to the object being cloned, the
    // second to something outside it.
    original->SetObjects({{"Self", mObject->shared_from_this()}, {"Self", mMain->shared_from_this()}});

    const Handle<SceneObject> clone = mObject->Clone();
    clone->SetActive(true);
    const Handle<MBContainer> container = clone->GetComponent<MBContainer>();
    const auto hosted = std::dynamic_pointer_cast<Hosted>(container->MBHotfixObject());
    // The reference to the original now leads to the clone. The first entry of a name decides, so
    // asking for a Component finds nothing, although the second entry is one.
    EXPECT_EQ(container->Get<SceneObject>("Self").get(), clone.Get());
    EXPECT_FALSE(container->Get<Component>("Self"));
    RunFrames();
    // A container that already has its object ignores a further Initialize, so no second awake
    // shows up in the calls.
    container->Initialize("Hosts.Logic", true);
    RunFrames();
    EXPECT_EQ(hosted->Objects->size(), 2);
    clone->Destroy();
    EXPECT_EQ(hosted->Calls, "awake on Panel(Clone), enable, start, frame, disable, destroy");
    EXPECT_TRUE(hosted->Objects->empty());
}

TEST_F(Hosts, AContainerOfAnUnfitClassStaysInert) {
    // Hosts.Logic does exist but is no IMBProxy, and it is reported in the same words as a missing
    // class.
    for (const std::string name : {"Hosts.Missing", "Hosts.Logic"}) {
        mObject->AddComponent<MBContainer>()->Initialize(name, true);
        RunFrames();
        EXPECT_TRUE(TookErrors("Cannot find class " + name + "."));
    }
}

TEST_F(Hosts, TheFrontsSayWhenTheyHaveNoProvider) {
    EXPECT_THROW(mObject->AddComponent<GameLoading>()->Hide(), NullError);

    struct English : ILocalization {
        std::string GetMultiLanguage(int) const override { return "Shop"; }
    };
    // Without a provider the number itself comes back as text, so a missing translation stays
    // visible. The loading front throws instead.
    EXPECT_EQ(LocalizationManager::Instance().GetMultiLanguage(4001), "4001");
    LocalizationManager::Instance().Initialize(std::make_shared<English>());
    EXPECT_EQ(LocalizationManager::Instance().GetMultiLanguage(4001), "Shop");
}

} // namespace
} // namespace Orvane::Framework
