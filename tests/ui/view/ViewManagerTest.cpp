/*
 * Drives views through opening, ticking, closing and going back, then checks how a data object is
 * bound to its references and how message boxes answer. The view tests share two records: the
 * world's Events, where the callback's notes stand among the opened and closed events, and the
 * Calls of the Note script. Both are compared as ordered lists, so a step that moves is noticed as
 * much as one that is missing. Openings are asynchronous: Finish, RunFrames or RunUntil must carry
 * them on before their results are checked.
 */
#include "engine/reflect/TypeModule.h"
#include "framework/app/TypeResolveManager.h"
#include "framework/objects/MBContainer.h"
#include "tests/support/Frames.h"
#include "tests/support/Gestures.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/TestScreens.h"
#include "tests/ui/UIFixture.h"
#include "ui/UIRoot.h"
#include "ui/messagebox/MessageBoxManager.h"
#include "ui/view/AnimCurve.h"
#include "ui/view/FrameManager.h"

namespace Game {
namespace {

using namespace Testing;
using namespace TestScreens;
using testing::ElementsAre;
using testing::HasSubstr;

class ViewManagerTest : public UIFixture {
protected:
    // Notes whether a view was handed over, so a callback that got null differs from one that
    // never ran. The function holds the fixture's this pointer and must not be called after the
    // test has ended.
    ViewCallback Callback() {
        return [this](const Ptr<View>& rView) {
            mWorld->Events.emplace_back(rView ? "callback" : "callback without view");
        };
    }

    // The cast is to a reference, so a controller of another type throws std::bad_cast here. The
    // action is installed only once the view has opened; ticks before that would not reach it.
    static Ptr<View> OpenTicking(View::State nState, std::function<void()> rOnTick) {
        Ptr<View> view = UIWorld::Open("Note", nState);
        dynamic_cast<NoteController&>(*view->ViewController).OnTick = std::move(rOnTick);
        return view;
    }

    ViewManager& mViews = ViewManager::Instance();
    NoteScript& mScript = NoteScript::Get();
};

TEST_F(ViewManagerTest, AViewOpensUnderItsRootBeforeTheCallbackAndTheEvent) {
    const Ptr<View> view = Finish(mViews.OpenAsync("Note", View::State::Popup, Callback()));

    EXPECT_THAT(mScript.Calls, ElementsAre("initialized", "open"));
    EXPECT_THAT(mWorld->Events, ElementsAre("callback", "opened Note"));
    EXPECT_EQ(view->SceneObject, UIRoot::Instance().PopupRoot->Find("Note"));
    EXPECT_EQ(view->SceneObject->GetLayer(), Layer::UI);
    EXPECT_EQ(TextOf(view->SceneObject), "Ready");
}

TEST_F(ViewManagerTest, AViewClosedWhileItOpensGoesNoFurtherButItsOwnWorkFinishes) {
    const CompletionSource<> gate;
    // The opening waits on this task, which stays pending until SetResult, so the test can step in
    // halfway.
    mScript.Gate = gate.GetTask();
    const Task<Ptr<View>> opening = mViews.OpenAsync("Note", View::State::Popup, Callback());
    // The view has to be listed as a popup already while it still hangs on the gate; otherwise
    // there would be nothing for the close to find.
    RunUntil([&] { return mViews.IsShowInPopup("Note"); });

    mViews.CloseAllPageViews();
    RunFrames(2);
    // Only now can the script finish its wait, which is why "initialized" comes after "close".
    // Neither "open" nor the callback follows, and the opening yields null.
    gate.SetResult();

    EXPECT_EQ(opening.Result(), nullptr);
    EXPECT_THAT(mScript.Calls, ElementsAre("close", "initialized"));
    EXPECT_THAT(mWorld->Events, ElementsAre("closed Note"));
}

TEST_F(ViewManagerTest, FailuresOfAnOpeningAreLogged) {
    EXPECT_EQ(Finish(mViews.OpenAsync("Nowhere", View::State::Popup, Callback())), nullptr);
    EXPECT_TRUE(TookErrors("Can not find assetbundle: -- game/ui/prefabs/nowhere.ab"));

    // Open hands back no task, so the log is where the exception from the callback can be seen.
    // The callback runs before the opened event, so throwing there leaves Events empty.
    mViews.Open("Note", View::State::Popup, [](const Ptr<View>&) { throw IoError("from the callback"); });
    RunFrames(3);
    EXPECT_TRUE(TookErrors("from the callback"));
    EXPECT_THAT(mWorld->Events, testing::IsEmpty());
}

TEST_F(ViewManagerTest, AViewThatFailsToOpenIsClosedAndTheGameGoesOn) {
    const CompletionSource<> failing;
    // The exception is stored in the source, so a wait on its task fails without any frame having
    // to pass.
    failing.TrySetException(std::make_exception_ptr(IoError("the note is torn")));
    const std::vector<std::pair<std::string, std::string>> failures = {
        {"Bare", "Prefab Bare has not ViewContainer Component.."},
        {"Note", "The view Note cannot open, and is closed. the note is torn"},
    };
    // Bare fails on its prefab and Note on the gate, so two different stages of an opening have to
    // end in the same clean state.
    for (const auto& [name, error] : failures) {
        SCOPED_TRACE(name);
        mScript.Gate = failing.GetTask();
        EXPECT_EQ(Finish(mViews.OpenAsync(name, View::State::Popup, Callback())), nullptr);
        EXPECT_THAT(LogCapture::Current().TakeErrors(), testing::Contains(error));
        EXPECT_FALSE(mViews.IsShowInPopup(name));
        // The manager has forgotten the view by now, but the objects under the root are counted
        // only after one more frame.
        RunFrames(1);
        EXPECT_EQ(UIRoot::Instance().PopupRoot->ChildCount(), 0);
    }
    EXPECT_THAT(mWorld->Events, testing::IsEmpty());

    // With the failing gate still in place this Note would be closed like the one before. Its
    // success shows that the failures left nothing behind that blocks a later opening.
    mScript.Gate = Task<>::Completed();
    EXPECT_NE(UIWorld::Open("Note"), nullptr);
    EXPECT_THAT(mWorld->Events, ElementsAre("opened Note"));
}

TEST_F(ViewManagerTest, AFailingTickIsLoggedOnceAndThePassGoesOn) {
    std::string ticks;
    // Fixing views tick before popups, so this exception arises first and would cost the popup its
    // tick if it left Update. Three passes must give three popup ticks but one logged error.
    OpenTicking(View::State::Fixing, [] { throw IoError("no ink"); });
    OpenTicking(View::State::Popup, [&] { ticks += "popup "; });

    for (int frame = 0; frame < 3; ++frame)
        mViews.Update();

    EXPECT_EQ(ticks, "popup popup popup ");
    EXPECT_THAT(LogCapture::Current().TakeErrors(),
                ElementsAre("The view Note failed in its frame, and stays open. no ink"));
}

TEST_F(ViewManagerTest, ClosingViewsDuringThePassSkipsNoOther) {
    std::string ticks;
    OpenTicking(View::State::Popup, [&] { ticks += "popup "; });
    const Ptr<View> victim = OpenTicking(View::State::Popup, [&] { ticks += "victim "; });
    const Ptr<View> frame = OpenTicking(View::State::Frame, [&] { ticks += "frame "; });
    OpenTicking(View::State::Frame, [&] {
        ticks += "closer ";
        mViews.CloseView(frame->GUID);
        mViews.CloseView(victim->GUID);
    });
    OpenTicking(View::State::Frame, [&] { ticks += "last "; });
    // Declared ahead of the lambda, which refers to it and reads it only when it ticks, after the
    // assignment is done.
    Ptr<View> fixed;
    fixed = OpenTicking(View::State::Fixing, [&] {
        ticks += "fixed ";
        mViews.CloseView(fixed->GUID);
    });

    mViews.Update();

    // Fixing views come first, then Frame views in the order they opened, then popups. The fixed
    // view closes itself and the pass goes on. The closer removes an entry standing before its
    // own, which would make a plain index jump over "last". The victim is closed before the
    // popups' turn, so it never ticks.
    EXPECT_EQ(ticks, "fixed frame closer last popup ");
}

TEST_F(ViewManagerTest, PopAndAPageSwitchCloseTheNewestWithoutAnEvent) {
    const Ptr<View> older = UIWorld::Open("Note");
    const Ptr<View> newer = UIWorld::Open("Note");
    // Opening in the PageSwitch state closes newer, the view opened last, and leaves older alone.
    // The test's own pointers keep the View objects alive, so their SceneObject handles can still
    // be asked whether the object exists.
    const Ptr<View> page = UIWorld::Open("Pantry", View::State::PageSwitch);
    EXPECT_TRUE(older->SceneObject && !newer->SceneObject);

    mViews.Pop();

    EXPECT_TRUE(older->SceneObject && !page->SceneObject);
    // Two views have been closed by now, yet no closed event appears, unlike after
    // CloseAllPageViews or BackView.
    EXPECT_THAT(mWorld->Events, ElementsAre("opened Note", "opened Note", "opened Pantry"));
}

TEST_F(ViewManagerTest, GoingBackReopensTheViewBeforeUntilNoneIsRemembered) {
    FrameManager& frames = FrameManager::Instance();
    mScript.IsBackCache = true;
    const Ptr<View> first = Finish(frames.OpenPopUIAsync("Note"));
    Finish(frames.OpenPopUIAsync("Pantry"));
    const Ptr<View> second = Finish(frames.OpenPageUIAsync("Note", View::State::PageOverlap));
    // Drops the events of the three openings, so the list holds only what going back causes.
    mWorld->Events.clear();

    frames.BackView(Callback());
    // Reopening takes frames. The second call has nothing left to reopen, so its callback is
    // expected without any.
    RunFrames(3);
    frames.BackView(Callback());

    // The way back leads from the second Note to a Note again, passing over Pantry. The first
    // keeps its object to the end, so the Note closed by the second call is the reopened one.
    EXPECT_TRUE(first->SceneObject && !second->SceneObject);
    EXPECT_THAT(mWorld->Events,
                ElementsAre("closed Note", "callback", "opened Note", "closed Note", "callback without view"));
}

// Its four fields cover the outcomes of binding: found by name, found by index, found with the
// wrong type, and not found.
struct Props : TGameMB<Props> {
    static void Describe(TypeBuilder<Props>& rType) {
        // A text is matched against the names of the entries, a number against their positions
        // from 0. With the two entries the test sets, 1 picks "Other", the scene object; "Swing"
        // is a curve and does not fit Mistyped; 2 is past the end.
        rType.Field("Swing", &Props::Swing, GameBindingAttribute{"Swing"})
            .Field("Stage", &Props::Stage, GameBindingAttribute{1})
            .Field("Mistyped", &Props::Mistyped, GameBindingAttribute{"Swing"})
            .Field("Absent", &Props::Absent, GameBindingAttribute{2});
    }

    Handle<AnimCurve> Swing;
    Handle<Orvane::SceneObject> Stage, Mistyped, Absent;
};

TEST_F(ViewManagerTest, ADataObjectGetsItsReferencesByNameOrIndex) {
    // Registration has to come before Initialize, which knows the type only as
    // "TestScreens.Props", the module's second argument joined to the name given to Add.
    TypeModule("Props", "TestScreens").Add<Props, GameMB>("Props");
    TypeResolveManager::Instance().AddAssembly("Props");
    const Handle<SceneObject> object = SceneObject::Create("Host");
    const Handle<AnimCurve> curve = object->AddComponent<AnimCurve>();
    const Handle<MBContainer> host = object->AddComponent<MBContainer>();
    host->SetObjects({{"Swing", curve->shared_from_this()}, {"Other", object->shared_from_this()}});
    host->Initialize("TestScreens.Props", false);

    EXPECT_EQ(Props::Instance().Swing, curve);
    EXPECT_EQ(Props::Instance().Stage, object);
    EXPECT_THAT(LogCapture::Current().TakeErrors(),
                ElementsAre("Binding data type is not match. Mistyped",
                            "Not find binding data, please check prefab and hofix script. Absent"));
    // Destroying the host also takes the references away from the data object, which can itself
    // still be reached.
    object->Destroy();
    EXPECT_EQ(Props::Instance().Get(0), nullptr);
}

TEST(MessageBox, EachBoxKeepsItsOwnTextsAndCallbacks) {
    UIWorld world;
    // The returned function keeps only the pointer to the text, which suffices for string
    // literals, and a reference to world, which must outlive the boxes.
    const auto note = [&world](const char* rText) { return [&world, rText] { world.Events.emplace_back(rText); }; };
    MessageBoxManager::Instance().Open("Nap", "Take a nap?", "Yes", "No", note("nap"), note("no nap"));
    MessageBoxManager::Instance().Open("Eat?", note("eat"), note("no food"));
    RunSeconds(1);
    const Handle<SceneObject> first = UIRoot::Instance().PopupRoot->Child(0);
    const Handle<SceneObject> second = UIRoot::Instance().PopupRoot->Child(1);
    EXPECT_EQ(TextOf(first->Find("Panel/Tips")), "Take a nap?");
    // The shorter Open takes no title, so the box shows its default one.
    EXPECT_EQ(TextOf(second->Find("Panel/Title/Text")), "提示");
    world.Events.clear();

    // The newer box is answered first, so callbacks shared between the boxes would show up as the
    // wrong note. The close button counts as a refusal, and each note precedes the closed event of
    // its box.
    Tap(second->Find("Panel/CloseBtn"));
    Tap(first->Find("Panel/ConfirmBtn"));

    EXPECT_THAT(world.Events, ElementsAre("no food", "closed OVMessageBox", "nap", "closed OVMessageBox"));
}

} // namespace
} // namespace Game
