/*
 * Registers the texts of the settings panel under the names by which its template binds to them,
 * so that the values set by the controller reach the screen.
 */
#include "game/screens/settings/SetUpPanelViewModel.h"

#include "engine/reflect/TypeBuilder.h"

namespace Game {

void SetUpPanelViewModel::Describe(TypeBuilder<SetUpPanelViewModel>& rType) {
    using Self = SetUpPanelViewModel;
    // A field added to the struct also needs a line here, or a template cannot find it by name.
    rType.Mark(Bindable)
        .Property("TitleName", &Self::TitleName, Bindable)
        .Property("UserName", &Self::UserName, Bindable)
        .Property("UserFarmName", &Self::UserFarmName, Bindable)
        .Property("MusicName", &Self::MusicName, Bindable)
        .Property("MusicOpenName", &Self::MusicOpenName, Bindable)
        .Property("MusicCloseName", &Self::MusicCloseName, Bindable)
        .Property("CookName", &Self::CookName, Bindable)
        .Property("CookOpenName", &Self::CookOpenName, Bindable)
        .Property("CookCloseName", &Self::CookCloseName, Bindable);
}

} // namespace Game
