#pragma once

#include "engine/ui/controls/Control.h"

namespace Orvane {

/// Reports clicks on the graphics of its object and of its children.
class Button : public Control {
public:
    static void Describe(TypeBuilder<Button>& rType);

    void OnPointerClick(const PointerEvent& rEvent) override;

    Event<> OnClick;
    /// Escape clicks it, as a tap on it would: so it must be interactable and a touch at its centre must reach it.
    bool AnswersEscape = false;
};

} // namespace Orvane
