#pragma once

#include "core/TSceneSingleton.h"
#include "core/async/CoroutineHandler.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace Orvane::UI {

/// A short notice to the player, on a background sized to it, that fades out. A new one replaces the one on show.
/// It lies above everything on its canvas, an advert's card laid over the game included, and it fades in the player's
/// time: that card stops game time, and a notice of why the video comes late must be read as the video starts and be
/// gone when it ends.
class Toast : public Core::TSceneSingleton<Toast> {
public:
    static void Describe(TypeBuilder<Toast>& rType);

    void Show(const std::string& rTextTip, float rTimeLength);

    Handle<Image> TipBG;
    Handle<Label> TipText;
    Handle<CanvasGroup> TipGroup;

private:
    void OnWake() override;
    void OnLateFrame() override;
    Routine StartAnim(std::string rTextTip, float rTimeLength);

    Handle<Core::CoroutineHandler> mCoroutineHandler;
};

} // namespace Orvane::UI
