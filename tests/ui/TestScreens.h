/*
 * Declares the screens that the interface tests open: a pantry with text, number and list
 * properties, and a note whose steps a test can steer. The view models hold Notifying members so
 * that bindings hear of a change, and the calls made are kept in lists. NoteScript sits outside
 * the controllers, so a test can set it up before one exists.
 */
#pragma once

#include "core/collections/ObservableList.h"
#include "engine/base/Runtime.h"
#include "ui/view/ViewController.h"

/// The controllers and view models of tests/content/views.
namespace Game::TestScreens {

struct Snack : ViewModel {
    static void Describe(TypeBuilder<Snack>& rType);

    Notifying<std::string> Name;
    // A plain bool, so a later change raises no report. Set it before the snack is handed to a
    // list.
    bool IsEaten = false;
};

using Snacks = ObservableList<Snack>;

/// Named by the prefix and their index.
std::vector<Ptr<Snack>> MakeSnacks(int nCount, const std::string& rPrefix = "snack");

struct PantryViewModel : ViewModel {
    static void Describe(TypeBuilder<PantryViewModel>& rType);

    Notifying<std::string> Title;
    Notifying<std::string> Order;
    Notifying<int> FirstShown;
    Notifying<Ptr<Snacks>> Shelf;
    Notifying<Ptr<Snacks>> Aisles;
    Notifying<std::vector<Ptr<Snack>>> Basket;
    std::string Unmarked;
};

struct PantryController : ViewController {
    static constexpr int Restocked = 777;
    static void Describe(TypeBuilder<PantryController>& rType);

    Task<> OnInitialize() override;
    void OnClose_Clicked();
    void OnSnack_Clicked(int nIndex, const EventArg& rArg);
    void OnAisle_Changed(const EventArg& rArg);
    void OnRestocked(const EventArg& rArg);

    Ptr<PantryViewModel> Pantry;
    // Belongs to this controller, so a newly opened pantry starts a list of its own.
    std::vector<std::string> Calls;
};

/// What every NoteController does and has done.
struct NoteScript {
    // Controllers read their settings through this, so a test must change them before it opens the
    // view.
    static NoteScript& Get() { return Runtime::Local<NoteScript>(); }

    /// Awaited by OnInitialize.
    Task<> Gate = Task<>::Completed();
    bool IsBackCache = false;
    // Shared by the note controllers, so entries of several stand in the order they happened.
    std::vector<std::string> Calls;
};

struct NoteController : ViewController {
    static void Describe(TypeBuilder<NoteController>& rType);

    Task<> OnInitialize() override;
    Task<> OnOpen() override;
    void OnUpdate() override;
    void OnClose() override { NoteScript::Get().Calls.emplace_back("close"); }

    Ptr<PantryViewModel> Note;
    // Lets a test run code of its own inside the controller's update.
    std::function<void()> OnTick;
};

} // namespace Game::TestScreens

namespace Orvane::Testing {

void RegisterTestScreens();

} // namespace Orvane::Testing
