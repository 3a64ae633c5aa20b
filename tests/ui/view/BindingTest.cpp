/*
 * Opens the packed Pantry view and checks that bindings carry values, clicks and lists between its
 * widgets, view model and controller. A test changes the model or taps a widget and then looks at
 * the other side: label texts, the controller's calls or the number of listeners. Listener counts
 * and weak pointers show that cells and closed views let go of what they watched. The last tests
 * ask the packer's binding checks which paths they list and which faults they refuse.
 */
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "framework/events/EventManager.h"
#include "tests/support/Failure.h"
#include "tests/support/Frames.h"
#include "tests/support/Gestures.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/TestScreens.h"
#include "tests/ui/UIFixture.h"
#include "tools/pack/bindings/BindingChecks.h"
#include "ui/atlas/UIAssetLoader.h"
#include "ui/binding/MemberBindingAbstract.h"
#include "ui/widgets/TabView.h"

namespace Game {
namespace {

using namespace Testing;
using namespace TestScreens;
using testing::ElementsAre;
using testing::HasSubstr;

// Holds strong pointers to the open view, its controller and its model, so a test about lifetimes
// has to drop them first.
class BindingTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        OpenPantry();
    }

    // Tests call this again to open a further view. The three pointers then belong to the newest
    // one, and the view before it is not closed here.
    void OpenPantry() {
        mView = UIWorld::Open("Pantry");
        mController = std::dynamic_pointer_cast<PantryController>(mView->ViewController);
        mModel = mController->Pantry;
    }

    Handle<SceneObject> At(const char* rPath) const { return mView->SceneObject->Find(rPath); }

    /// "name=text" of each child but the template.
    std::vector<std::string> ClonesOf(const char* rPath) const {
        std::vector<std::string> clones;
        // The template stays among the children under the name Item and is skipped. The first tab,
        // for example, reads "tab_0=aisle0".
        for (const Handle<SceneObject>& child : At(rPath)->Children())
            if (child->Name() != "Item")
                clones.push_back(child->Name() + '=' + TextOf(child));
        return clones;
    }

    Ptr<View> mView;
    Ptr<PantryController> mController;
    Ptr<PantryViewModel> mModel;
};

TEST_F(BindingTest, PropertiesFlowOneWayAndBothWays) {
    EXPECT_EQ(TextOf(At("Title")), "Pantry");
    mModel->Title = "Larder";
    EXPECT_EQ(TextOf(At("Title")), "Larder");

    int reports = 0;
    // Adds one only for a report about Order.
    mModel->PropChangedHandler().AddListener([&](const std::string& rName) { reports += rName == "Order"; });
    Tap(At("Order"));
    Input::Post(TextEvent{"tuna"});
    RunFrames();
    // Typing writes the model, and the model's report goes back to the input field. That must not
    // write the model again, or a second report would be counted.
    EXPECT_EQ(mModel->Order.Get(), "tuna");
    EXPECT_EQ(reports, 1) << "the echo stops";
    mModel->Order = "tuna";
    EXPECT_EQ(reports, 2) << "an equal value is reported too";
}

TEST_F(BindingTest, AButtonClosesItsOwnViewAndItsHandlerGoesOn) {
    // The fixture's strong pointer ends with this statement, which leaves only the framework to
    // keep the controller alive during the tap.
    const std::weak_ptr<PantryController> controller = std::exchange(mController, nullptr);
    // Found now, because At needs mView, which is dropped next.
    const Vec2 button = CenterOf(At("Close"));
    mView = nullptr;

    TapAt(button);

    EXPECT_THAT(mWorld->Events, ElementsAre("opened Pantry", "closed Pantry"));
    EXPECT_EQ(mModel->Title.Get(), "Gone");
    EXPECT_TRUE(controller.expired());
}

TEST_F(BindingTest, ARecycledCellReportsAndWatchesOnlyItsNewItem) {
    EXPECT_EQ(ClonesOf("Shelf/Content").front(), "Item(Clone)=snack0");
    // Opening has already logged the selection of the first tab.
    mController->Calls.clear();

    // Refills the shelf from item 10 on, so its first cell goes from snack0 to snack10.
    mModel->FirstShown = 10;
    const Handle<SceneObject> first = At("Shelf/Content")->Child(0);
    // The click handler refreshes the shelf as well, so the cells are filled once more before the
    // checks.
    Tap(first);
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(mModel->Shelf->Get(index)->PropChangedHandler().ListenerCount(), 0U);
        mModel->Shelf->Get(index)->Name = "stale";
    }
    EXPECT_EQ(TextOf(first), "snack10");
    mModel->Shelf->Get(10)->Name = "fresh";

    EXPECT_EQ(TextOf(first), "fresh");
    // One entry for one tap: the handler for the cell's earlier item must not have stayed
    // attached.
    EXPECT_THAT(mController->Calls, ElementsAre("snack 10"));
}

TEST_F(BindingTest, ACellRefilledWithNoItemLetsGoOfItsOldOne) {
    const Ptr<Snack> old = mModel->Shelf->Get(0);
    // The cell for this place remains after the refresh, but it has no item to watch or to report
    // when tapped.
    mModel->Shelf->Set(0, nullptr);
    mModel->Shelf->Refresh();
    mController->Calls.clear();

    Tap(At("Shelf/Content")->Child(0));

    EXPECT_EQ(old->PropChangedHandler().ListenerCount(), 0U);
    EXPECT_THAT(mController->Calls, testing::IsEmpty());
}

TEST_F(BindingTest, AListFollowsRefreshesOfItsPresentListOnly) {
    const Ptr<Snacks> old = mModel->Shelf;
    const auto fresh = std::make_shared<Snacks>(MakeSnacks(1, "new"));
    mModel->Shelf = fresh;
    // An equal value is reported too, so the binding receives the same list twice. One listener
    // must remain, not two.
    mModel->Shelf = fresh;
    EXPECT_EQ(old->ChangedHandler.ListenerCount(), 0U);
    EXPECT_EQ(fresh->ChangedHandler.ListenerCount(), 1U);

    fresh->Add(MakeSnacks(1, "added")[0]);
    fresh->Refresh();
    EXPECT_THAT(ClonesOf("Shelf/Content"), ElementsAre("Item(Clone)=new0", "Item(Clone)=added0"));

    // Taking the list away is expected to log this error.
    mModel->Shelf = nullptr;
    EXPECT_TRUE(TookErrors("getValue is null.."));
}

TEST_F(BindingTest, TabsFillSwitchAndRebuild) {
    EXPECT_THAT(ClonesOf("Aisles"), ElementsAre("tab_0=aisle0", "tab_1=aisle1", "tab_2=aisle2"));
    Tap(At("Aisles/tab_2"));
    EXPECT_EQ(At("Aisles")->GetComponent<TabView>()->CurTabIndex(), 2);
    At("Aisles")->GetComponent<TabView>()->SetCurTabIndex(1);
    // Filling the tabs selects the first one, and a selection made by code is reported like a tap,
    // hence three calls.
    EXPECT_THAT(mController->Calls, ElementsAre("aisle 0", "aisle 2", "aisle 1"));

    mModel->Aisles = std::make_shared<Snacks>(MakeSnacks(1));
    EXPECT_THAT(ClonesOf("Aisles"), ElementsAre("tab_0=snack0"));
}

TEST_F(BindingTest, AnArrayRebuildDeletesHiddenClonesTooAndNeverTheTemplate) {
    const std::vector<Ptr<Snack>> eaten = MakeSnacks(3);
    // The clone of an eaten snack is made but hidden, so the rebuild has to delete an inactive
    // child along with the active ones.
    eaten[1]->IsEaten = true;
    mModel->Basket = eaten;
    EXPECT_FALSE(At("Basket/list_1")->IsActiveSelf());

    mModel->Basket = MakeSnacks(1, "last");
    // Gives the deletion of the old clones time to take effect before the children are listed.
    RunFrames();

    EXPECT_THAT(ClonesOf("Basket"), ElementsAre("list_0=last0"));
    EXPECT_TRUE(At("Basket/Item"));
    EXPECT_EQ(eaten[1]->PropChangedHandler().ListenerCount(), 0U);
}

TEST_F(BindingTest, ABadPathEndsOnlyTheStepItIsIn) {
    // Changes the loaded prefab and not the view that is already open, so the bad path shows in
    // the view opened next.
    const Handle<SceneObject> root = Finish(UIAssetLoader::Instance().LoadUI("Pantry")).ViewPrefabGo;
    root->Find("Title")->GetComponent<MemberBindingAbstract>()->ViewPath = "Label/Text";
    OpenPantry();

    // Exactly one error: the bad path stops its own binding, while the shelf below is still filled
    // and follows FirstShown.
    EXPECT_THAT(LogCapture::Current().TakeErrors(), ElementsAre("View Path: Label/Text error.."));
    mModel->FirstShown = 10;
    EXPECT_EQ(ClonesOf("Shelf/Content").front(), "Item(Clone)=snack0");
}

TEST_F(BindingTest, AThousandOpeningsLeaveNothingBehind) {
    // The frames let pending deletions finish before the count. Inactive objects are counted too,
    // so hidden leftovers would show.
    const auto objectCount = [] {
        RunFrames(3);
        size_t count = 0;
        for (const Ptr<SceneObject>& root : Scene::Current().Roots())
            count += root->GetComponentsInChildren<Component>(Include::Inactive).size();
        return count;
    };
    // The view from SetUp is closed before the first count, so whatever one opening leaves in
    // place is part of the baseline.
    ViewManager::Instance().CloseView(mView->GUID);
    const size_t before = objectCount();

    // Weak, since strong pointers would keep alive the very objects whose end is checked.
    std::vector<std::weak_ptr<Object>> remains;
    for (int round = 0; round < 1000; ++round) {
        OpenPantry();
        remains.insert(remains.end(), {mView, mController, mModel, mModel->Shelf.Get(), mModel->Shelf->Get(0),
                                       mView->SceneObject->weak_from_this()});
        ViewManager::Instance().CloseView(mView->GUID);
    }
    // The controller of the last round is still held here, so an event subscription that outlived
    // its view would show in its calls.
    EventManager::Instance().Distribute(PantryController::Restocked);
    EXPECT_THAT(mController->Calls, testing::Not(testing::Contains("restocked")));
    EXPECT_EQ(objectCount(), before);
    EXPECT_EQ(mModel->PropChangedHandler().ListenerCount() + mModel->Shelf->ChangedHandler.ListenerCount(), 0U);

    // These are the fixture's own hold on the last round and must go before the check below.
    mView = nullptr;
    mController = nullptr;
    mModel = nullptr;
    EXPECT_TRUE(std::ranges::all_of(remains, &std::weak_ptr<Object>::expired));
}

TEST_F(BindingTest, TheListedPathsAreTheMarkedOnesInReach) {
    // Title lies outside any list, so no ListTemplate path is offered there. Inside Basket/Item
    // the properties of a snack are in reach.
    const auto pathsAt = [this](const char* rPath) {
        return Pack::DescribeValidPaths(*At(rPath)->GetComponent<RectTransform>());
    };
    EXPECT_THAT(pathsAt("Title"), AllOf(HasSubstr("Pantry@TestScreens.PantryViewModel/Title : string"),
                                        HasSubstr("TestScreens.PantryController/OnClose_Clicked"),
                                        Not(HasSubstr("Unmarked")), Not(HasSubstr("ListTemplate"))));
    EXPECT_THAT(pathsAt("Basket/Item"), HasSubstr("ListTemplate@TestScreens.Snack/Name : string"));
}

TEST(BindingChecks, ThePackerRefusesWhatTheGameWouldMisbindWithFileAndLine) {
    // The sources are copied once, and the cases overwrite this one file in turn.
    const std::filesystem::path file = CopyViewSources() / "views/Wrong.yaml";
    // Unmarked and OnRestocked exist but lack the Bindable mark, and FirstShown is an int offered
    // to a text, so a correct name alone is not enough.
    const std::pair<const char*, const char*> cases[] = {
        {"bind: {text: Titel}", "no view model has a property 'Titel'"},
        {"bind: {Label.Txet: Title}", "Label has no property 'Txet'"},
        {"bind: {Label.Text: Title}", "no valid ViewPath"},
        {"bind: {text: Unmarked}", "no valid ViewModelPath"},
        {"bind: {text: FirstShown}", "no valid ViewModelPath"},
        {"on: {click: OnRestocked}", "no valid ViewModelMethod"},
        {"on: {click: OnSnack_Clicked}", "must take nothing, or an EventArg"},
        {"list: Title", "'Title' is no list"},
        {"list: Shelf", "no valid ViewModelPath"},
        {"ViewModelContainer: {}", "ViewModelClass can not be null."},
        {"ViewModelDataSource: {ViewModelPath: TestScreens.Snack}", "ViewClass can not be null."},
        {"MBContainer: {ClassName: Game.Nobody}", "unknown class 'Game.Nobody'"},
    };
    for (const auto& [line, reason] : cases) {
        // The faulty entry is the fourth line of the file, which is the line the message has to
        // name.
        Files::WriteText(file, fmt::format("controller: PantryController\nchildren:\n  - name: Part\n    {0}\n", line));
        EXPECT_THAT(FailureOf(&PackViewSources), AllOf(HasSubstr("views/Wrong.yaml:4: "), HasSubstr(reason))) << line;
    }

    Files::WriteText(
        file, "controller: PantryController\nViewModelDataSource: {Key: Pantry, ViewModelPath: TestScreens.Snack}\n");
    EXPECT_THAT(FailureOf(&PackViewSources), HasSubstr("Wrong.yaml:1: Hei bro!!!!! Some ViewModel has same key."));
}

} // namespace
} // namespace Game
