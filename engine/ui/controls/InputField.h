#pragma once

#include "engine/ui/controls/Control.h"

namespace Orvane {

class Label;

/// One line that the player types at its end. A click begins the editing; Return, Escape or a touch elsewhere ends it.
class InputField : public Control {
public:
    InputField() { PressedScale = 1; }
    static void Describe(TypeBuilder<InputField>& rType);

    std::string Text() const { return mText; }
    void SetText(std::string rText);
    bool IsEditing() const { return mIsEditing; }

    void OnPointerClick(const PointerEvent& rEvent) override;

    Handle<Label> TextLabel;
    /// Active while the text is empty; optional.
    Handle<SceneObject> Placeholder;
    /// A child of the label, blinking at the end of the text during editing; optional.
    Handle<SceneObject> Caret;
    /// The most characters that can be typed; 0 for no limit.
    int CharacterLimit = 0;
    Event<std::string> OnValueChanged;
    Event<std::string> OnEndEdit;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    std::string WithTyping() const;
    bool IsEditingOver() const;
    void EndEditing();
    void ShowText() const;
    void ShowCaret() const;

    std::string mText;
    bool mIsEditing = false;
};

} // namespace Orvane
