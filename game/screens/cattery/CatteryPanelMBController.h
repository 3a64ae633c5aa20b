#pragma once

#include "game/screens/cattery/CatteryPanelMBViewModel.h"
#include "ui/view/ViewController.h"

namespace Game {

/// The cat shop: sells the current planet's cats for gold, each dearer with every purchase.
class CatteryPanelMBController : public ViewController {
public:
    static void Describe(TypeBuilder<CatteryPanelMBController>& rType);

    Ptr<CatteryPanelMBViewModel> CatteryPanelMB;

private:
    Task<> OnInitialize() override;
    void OnUpdate() override;
    void AddRows(int nPlanetID) const;
    static Routine ScrollToBestRow(Ptr<CatteryPanelMBViewModel> rShop);

    void OnUpGradeBtn_Clicked(int nIndex, const EventArg& rEventArg) const;
    /// Buys the cat of that row, if it can be bought.
    void CatteryItemIndexToDo(int nIndex) const;
    void OnCloseBtn_Clicked() const;
    void OnEvetShowStarAnim(const EventArg&) const { CloseSelf(); }

    ObservableList<CatteryItem>& Rows() const { return Deref(CatteryPanelMB->CatteryItemList.Get()); }
};

} // namespace Game
