#pragma once

#include "ui/view/ViewController.h"

namespace Game {

struct TestViewModel : ViewModel {
    static void Describe(TypeBuilder<TestViewModel>& rType);

    Notifying<std::string> Value1;
};

/// The smallest sample of a screen: it counts the frames. The game never opens it.
class TestController : public ViewController {
public:
    static void Describe(TypeBuilder<TestController>& rType);

    Ptr<TestViewModel> Test;

private:
    Task<> OnInitialize() override;
    void OnUpdate() override;

    int i = 0;
};

} // namespace Game
