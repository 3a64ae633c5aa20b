/*
 * Shows BGTest1 after initialization, then BGTest2, BGTest4, BGTest6 and so on, a step of two for
 * each update.
 */
#include "game/screens/developer/BGTestController.h"

#include "engine/reflect/TypeBuilder.h"

namespace Game {

void BGTestViewModle::Describe(TypeBuilder<BGTestViewModle>& rType) {
    rType.Mark(Bindable).Property("MValue", &BGTestViewModle::MValue, Bindable);
}

void BGTestController::Describe(TypeBuilder<BGTestController>& rType) {
    rType.Field("bgTest", &BGTestController::bgTest, GameBindingAttribute{"bgTest"});
}

Task<> BGTestController::OnInitialize() {
    co_await ViewController::OnInitialize();
    bgTest->MValue = "BGTest1";
}

void BGTestController::OnUpdate() {
    bgTest->MValue = fmt::format("BGTest{0}", i);
    // Raised after the text is written, so the first update shows the starting value 2.
    i += 2;
}

} // namespace Game
