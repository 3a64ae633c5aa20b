#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "ui/view/ViewController.h"

namespace Game {

struct MenuViewModel : ViewModel {};

/// For a menu that is a view of its own. The side menu needs none: the main panel drives it.
struct MenuController : ViewController {
    static void Describe(TypeBuilder<MenuController>& rType) {
        rType.Field("Menu", &MenuController::Menu, GameBindingAttribute{"Menu"});
    }

    Ptr<MenuViewModel> Menu;
};

} // namespace Game
