/*
 * Fills a sample page with a fixed name, an icon and a list of ten generated cells. All of it
 * happens in initialization; afterwards the only behaviour is a button that writes to the log.
 */
#include "game/screens/developer/MainFrameController.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Game {
namespace {

constexpr int CellCount = 10;

} // namespace

void MainFrameTabItem::Describe(TypeBuilder<MainFrameTabItem>& rType) {
    using Self = MainFrameTabItem;
    rType.Mark(Bindable).Property("Name", &Self::Name, Bindable).Property("Icon", &Self::Icon, Bindable);
}

void MainFrameViewModel::Describe(TypeBuilder<MainFrameViewModel>& rType) {
    using Self = MainFrameViewModel;
    rType.Mark(Bindable)
        .Property("PlayerName", &Self::PlayerName, Bindable)
        .Property("PlayerIcon", &Self::PlayerIcon, Bindable)
        .Property("ListTest1", &Self::ListTest1, Bindable);
}

void MainFrameController::Describe(TypeBuilder<MainFrameController>& rType) {
    using Self = MainFrameController;
    rType.Field("MainFrame", &Self::MainFrame, GameBindingAttribute{"MainFrame"})
        .Method("OnBtnTest1_Clicked", &Self::OnBtnTest1_Clicked, Bindable);
}

Task<> MainFrameController::OnInitialize() {
    co_await ViewController::OnInitialize();
    // Set during initialization, before the page is opened, to have the back stack remember it.
    View.lock()->IsBackCache = true;
    MainFrame->PlayerName = "Tavrel";
    MainFrame->PlayerIcon = "icon_jinbi";
    // The list must exist before the loop, which adds to it through this same property.
    MainFrame->ListTest1 = std::make_shared<ObservableList<MainFrameTabItem>>();
    // Gives the names Test0 to Test9; each cell's Icon stays empty.
    for (int index = 0; index < CellCount; ++index) {
        const auto cell = std::make_shared<MainFrameTabItem>();
        cell->Name = fmt::format("Test{0}", index);
        MainFrame->ListTest1->Add(cell);
    }
    // Called once after the last cell instead of once for each.
    MainFrame->ListTest1->Refresh();
}

void MainFrameController::OnBtnTest1_Clicked() const {
    Log::Error("Test1");
}

} // namespace Game
