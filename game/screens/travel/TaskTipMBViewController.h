#pragma once

#include "ui/view/ViewController.h"

namespace Game {

struct TaskTipMBViewModel : ViewModel {
    static void Describe(TypeBuilder<TaskTipMBViewModel>& rType);

    std::string TitleName;
    std::string TaskInfor;
    std::string BtnText;
};

/// Names the cat that the next planet asks for.
class TaskTipMBViewController : public ViewController {
public:
    static void Describe(TypeBuilder<TaskTipMBViewController>& rType);

    Ptr<TaskTipMBViewModel> TaskTipMB;

private:
    Task<> OnInitialize() override;
    void OnConfirmBtn_Clocked() const { CloseSelf(); }
};

} // namespace Game
