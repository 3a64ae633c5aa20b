#pragma once

#include "ui/view/ViewController.h"

namespace Game {

struct GMViewModel : ViewModel {
    static void Describe(TypeBuilder<GMViewModel>& rType);

    Notifying<std::string> InputText;
};

/// The game master's console: hands a typed line to GM.
class GMController : public ViewController {
public:
    static void Describe(TypeBuilder<GMController>& rType);

    Ptr<GMViewModel> GMPanel;

private:
    Task<> OnInitialize() override;
    /// Throws for a malformed command, which is thereby logged.
    void OnExcuteBtn_Clicked() const;
    void OnCloseBtn_Clicked() const { CloseSelf(); }
    /// These two listen to an event that nothing sends.
    void AddDiamond(const EventArg&) const {}
    void AddGold(const EventArg&) const {}
};

} // namespace Game
