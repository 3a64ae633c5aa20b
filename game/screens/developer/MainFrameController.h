#pragma once

#include "core/collections/ObservableList.h"
#include "ui/view/ViewController.h"

namespace Game {

struct MainFrameTabItem : ViewModel {
    static void Describe(TypeBuilder<MainFrameTabItem>& rType);

    std::string Name;
    std::string Icon;
};

struct MainFrameViewModel : ViewModel {
    static void Describe(TypeBuilder<MainFrameViewModel>& rType);

    Notifying<std::string> PlayerName;
    Notifying<std::string> PlayerIcon;
    Notifying<Ptr<ObservableList<MainFrameTabItem>>> ListTest1;
};

/// A sample of a page with a list, which the back stack remembers. The game never opens it.
class MainFrameController : public ViewController {
public:
    static void Describe(TypeBuilder<MainFrameController>& rType);

    Ptr<MainFrameViewModel> MainFrame;

private:
    Task<> OnInitialize() override;
    Task<> OnOpen() override { return ViewController::OnOpen(); }
    void OnBtnTest1_Clicked() const;
};

} // namespace Game
