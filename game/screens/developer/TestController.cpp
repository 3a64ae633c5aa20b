/*
 * Writes Test1 at initialization, then lets each update replace it with the counter: Test0, Test1,
 * Test2 and so on.
 */
#include "game/screens/developer/TestController.h"

#include "engine/reflect/TypeBuilder.h"

namespace Game {

void TestViewModel::Describe(TypeBuilder<TestViewModel>& rType) {
    rType.Mark(Bindable).Property("Value1", &TestViewModel::Value1, Bindable);
}

void TestController::Describe(TypeBuilder<TestController>& rType) {
    rType.Field("Test", &TestController::Test, GameBindingAttribute{"Test"});
}

Task<> TestController::OnInitialize() {
    co_await ViewController::OnInitialize();
    Test->Value1 = "Test1";
}

void TestController::OnUpdate() {
    Test->Value1 = fmt::format("Test{0}", i);
    // Counts updates, not seconds, so the speed follows the frame rate.
    ++i;
}

} // namespace Game
