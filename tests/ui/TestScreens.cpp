/*
 * Describes the test view models and controllers to the reflection system and gives the
 * controllers small, traceable behaviour. The snack, aisle and restock handlers append to a call
 * list that tests read to see what ran and in which order. The pantry fills its view model at
 * once, while the note waits for a gate that a test can hold shut.
 */
#include "tests/ui/TestScreens.h"

#include "core/util/UtilTool.h"
#include "engine/reflect/TypeModule.h"
#include "game/GameTypes.h"

namespace Game::TestScreens {

void Snack::Describe(TypeBuilder<Snack>& rType) {
    rType.Mark(Bindable).Property("Name", &Snack::Name, Bindable).Property("IsEaten", &Snack::IsEaten, Bindable);
}

std::vector<Ptr<Snack>> MakeSnacks(int nCount, const std::string& rPrefix) {
    std::vector<Ptr<Snack>> snacks;
    for (int index = 0; index < nCount; ++index)
        snacks.emplace_back(std::make_shared<Snack>())->Name = rPrefix + std::to_string(index);
    return snacks;
}

// Unmarked is registered without Bindable, so bindings must not reach it: the binding tests expect
// it to be refused and to be absent from the listed paths.
void PantryViewModel::Describe(TypeBuilder<PantryViewModel>& rType) {
    rType.Mark(Bindable)
        .Property("Title", &PantryViewModel::Title, Bindable)
        .Property("Order", &PantryViewModel::Order, Bindable)
        .Property("FirstShown", &PantryViewModel::FirstShown, Bindable)
        .Property("Shelf", &PantryViewModel::Shelf, Bindable)
        .Property("Aisles", &PantryViewModel::Aisles, Bindable)
        .Property("Basket", &PantryViewModel::Basket, Bindable)
        .Property("Unmarked", &PantryViewModel::Unmarked);
}

void PantryController::Describe(TypeBuilder<PantryController>& rType) {
    // The attribute ties the field to the view model keyed "Pantry". OnInitialize uses the pointer
    // unchecked, so it has to be set by then.
    rType.Field("Pantry", &PantryController::Pantry, GameBindingAttribute{"Pantry"})
        .Method("OnClose_Clicked", &PantryController::OnClose_Clicked, Bindable)
        .Method("OnSnack_Clicked", &PantryController::OnSnack_Clicked, Bindable)
        .Method("OnAisle_Changed", &PantryController::OnAisle_Changed, Bindable)
        .Method("OnRestocked", &PantryController::OnRestocked, EventAttribute{Restocked});
}

Task<> PantryController::OnInitialize() {
    Pantry->Title = "Pantry";
    Pantry->Shelf = std::make_shared<Snacks>(MakeSnacks(20));
    Pantry->Aisles = std::make_shared<Snacks>(MakeSnacks(3, "aisle"));
    Pantry->Basket = MakeSnacks(2);
    co_return;
}

void PantryController::OnClose_Clicked() {
    // The title is written after CloseSelf, so the controller and its view model have to outlive
    // the closing until this handler returns.
    CloseSelf();
    Pantry->Title = "Gone";
}

void PantryController::OnSnack_Clicked(int nIndex, const EventArg&) {
    Calls.push_back(fmt::format("snack {0}", nIndex));
    // Refreshes the list from within a click on one of its own cells.
    Pantry->Shelf->Refresh();
}

void PantryController::OnAisle_Changed(const EventArg& rArg) {
    Calls.push_back(fmt::format("aisle {0}", rArg.Get<int>(0)));
}

// Reached through the event code given in Describe. Without Bindable, a view cannot name it as a
// click handler.
void PantryController::OnRestocked(const EventArg&) {
    Calls.emplace_back("restocked");
}

void NoteController::Describe(TypeBuilder<NoteController>& rType) {
    rType.Field("Note", &NoteController::Note, GameBindingAttribute{"Note"});
}

Task<> NoteController::OnInitialize() {
    // Set before the wait, so the view has its setting even while the gate is shut.
    View.lock()->IsBackCache = NoteScript::Get().IsBackCache;
    // Nothing below runs until the gate's task completes. By default it is complete already.
    co_await NoteScript::Get().Gate;
    Note->Title = "Ready";
    NoteScript::Get().Calls.emplace_back("initialized");
}

Task<> NoteController::OnOpen() {
    NoteScript::Get().Calls.emplace_back("open");
    co_return;
}

void NoteController::OnUpdate() {
    UtilTool::SafeExecute(OnTick);
}

} // namespace Game::TestScreens

void Orvane::Testing::RegisterTestScreens() {
    using namespace Game;
    using namespace Game::TestScreens;
    // The game's own types come first. The test types then join the same module under a prefix, so
    // a view file names one as TestScreens.Snack.
    RegisterTypes();
    TypeModule(GameModule, "TestScreens")
        .Add<Snack, ViewModel>("Snack")
        .Add<PantryViewModel, ViewModel>("PantryViewModel")
        .Add<PantryController, ViewController>("PantryController")
        .Add<NoteController, ViewController>("NoteController");
}
