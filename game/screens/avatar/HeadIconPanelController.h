#pragma once

#include "core/collections/ObservableList.h"
#include "ui/view/ViewController.h"

namespace Game {

struct HeadIconListItem : ViewModel {
    static void Describe(TypeBuilder<HeadIconListItem>& rType);

    std::string HeadIcon;
    /// A caption, which stays empty.
    std::string HeadIconIdText;
};

struct HeadIconPanelViewModel : ViewModel {
    static void Describe(TypeBuilder<HeadIconPanelViewModel>& rType);

    Notifying<Ptr<ObservableList<HeadIconListItem>>> HeadIconList;
    /// Not set: the template has a title of its own.
    Notifying<std::string> TitleName;
};

/// The avatar picker. It only announces the choice; the main panel stores it.
class HeadIconPanelController : public ViewController {
public:
    static void Describe(TypeBuilder<HeadIconPanelController>& rType);

    Ptr<HeadIconPanelViewModel> HeadIconPanel;

private:
    Task<> OnInitialize() override;
    void OnHeadIcon_Clicked(int nIndex, const EventArg& rEventArg) const;
    void OnBg_Clicked() const { CloseSelf(); }
};

} // namespace Game
