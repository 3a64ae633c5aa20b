/*
 * Sizes a background to a text, then fades the notice out in a coroutine that ends by switching
 * the object off. Show measures first, stops the fade in progress and starts the next, which
 * activates the object again. While it is active, the late frame keeps it last on its canvas.
 */
#include "ui/widgets/Toast.h"

#include "core/async/CoroutineManager.h"
#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Wait.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/canvas/Canvas.h"

namespace Orvane::UI {
namespace {

constexpr float WrappingWidth = 650;
constexpr float Padding = 20;

} // namespace

void Toast::Describe(TypeBuilder<Toast>& rType) {
    rType.Field("TipBG", &Toast::TipBG).Field("TipText", &Toast::TipText).Field("TipGroup", &Toast::TipGroup);
}

void Toast::OnWake() {
    TSceneSingleton::OnWake();
    if (IsInstance())
        Owner()->SetActive(false);
}

void Toast::Show(const std::string& rTextTip, float rTimeLength) {
    const TextSettings settings = TipText->Settings();
    const Typesetter text(rTextTip, settings);
    const bool isWrapped = settings.Horizontal == HorizontalOverflow::Wrap && text.PreferredWidth() > WrappingWidth;
    // A wrapping text 900 wide gets 650 + 20 = 670, and one 300 wide gets 320; without wrapping,
    // 900 gives 920.
    TipBG->GetRect().SetSize(Horizontal, (isWrapped ? WrappingWidth : text.PreferredWidth()) + Padding);
    TipBG->GetRect().SetSize(Vertical, text.PreferredHeight(WrappingWidth) + Padding);

    Core::CoroutineManager& routines = Core::CoroutineManager::Instance();
    // Otherwise the older fade would go on writing Alpha and switch the object off under the new
    // notice.
    routines.Stop(mCoroutineHandler);
    mCoroutineHandler = routines.StartHandler(StartAnim(rTextTip, rTimeLength));
}

void Toast::OnLateFrame() {
    const Handle<SceneObject> canvas = Owner()->GetComponentInParent<Canvas>()->Owner();
    if (Owner()->Parent() != canvas)
        Owner()->SetParent(canvas);
    // Moves it only when needed: among 5 children, index 4 is already last.
    if (Owner()->SiblingIndex() + 1 != static_cast<int>(canvas->ChildList().size()))
        Owner()->SetAsLastSibling();
}

// The text is taken by value, so the coroutine owns it after Show has returned.
Routine Toast::StartAnim(std::string rTextTip, float rTimeLength) {
    Owner()->SetActive(true);
    TipText->SetText(rTextTip);
    float elapsed = 0;
    do {
        co_await Wait::NextFrame();
        // With a length of 2 and 0.5 elapsed, Alpha is 0.75. The time is added afterwards, so the
        // first pass uses 0.
        TipGroup->Alpha = 1 - InverseLerp(0, rTimeLength, elapsed);
        elapsed += Time::UnscaledDelta();
    } while (elapsed < rTimeLength);
    // The loop can end before Alpha has reached 0.
    TipGroup->Alpha = 0;
    Owner()->SetActive(false);
}

} // namespace Orvane::UI
