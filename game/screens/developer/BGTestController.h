#pragma once

#include "ui/view/ViewController.h"

namespace Game {

struct BGTestViewModle : ViewModel {
    static void Describe(TypeBuilder<BGTestViewModle>& rType);

    Notifying<std::string> MValue;
};

/// A sample of a backdrop that ticks: it counts the frames in twos. The game never opens it.
class BGTestController : public ViewController {
public:
    static void Describe(TypeBuilder<BGTestController>& rType);

    Ptr<BGTestViewModle> bgTest;

private:
    Task<> OnInitialize() override;
    void OnUpdate() override;

    int i = 2;
};

} // namespace Game
