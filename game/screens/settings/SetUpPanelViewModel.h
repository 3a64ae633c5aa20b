#pragma once

#include "ui/view/ViewModel.h"

namespace Game {

struct SetUpPanelViewModel : ViewModel {
    static void Describe(TypeBuilder<SetUpPanelViewModel>& rType);

    Notifying<std::string> TitleName;
    Notifying<std::string> UserName;
    /// The sprite name of the player's avatar.
    Notifying<std::string> UserFarmName;
    /// A row's label, and the words on its switch. "Cook" is the row of the sound effects.
    Notifying<std::string> MusicName;
    Notifying<std::string> MusicOpenName;
    Notifying<std::string> MusicCloseName;
    Notifying<std::string> CookName;
    Notifying<std::string> CookOpenName;
    Notifying<std::string> CookCloseName;
};

} // namespace Game
