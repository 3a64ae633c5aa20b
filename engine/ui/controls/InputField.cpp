/*
 * Edits a string from the keyboard while a flag set by a click is on. In each frame of editing the
 * typed characters are merged into the text, then the ending conditions are checked, then the
 * caret is placed. Changes to the text go through SetText, which keeps the label and the
 * placeholder in step and reports the change.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/base/Time.h"
#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Label.h"

namespace Orvane {

void InputField::Describe(TypeBuilder<InputField>& rType) {
    rType.Field("TextLabel", &InputField::TextLabel)
        .Field("Placeholder", &InputField::Placeholder)
        .Field("Caret", &InputField::Caret)
        .Field("CharacterLimit", &InputField::CharacterLimit)
        .Property("Text", &InputField::Text, &InputField::SetText)
        .Event("OnValueChanged", &InputField::OnValueChanged)
        .Event("OnEndEdit", &InputField::OnEndEdit);
}

void InputField::SetText(std::string rText) {
    // Stops on equal text, which lets OnFrame call this in every frame of editing without raising
    // events.
    if (!Assign(mText, std::move(rText)))
        return;
    ShowText();
    OnValueChanged.Invoke(Text());
}

void InputField::OnPointerClick(const PointerEvent&) {
    mIsEditing = IsInteractable();
}

void InputField::OnEnable() {
    Control::OnEnable();
    ShowText();
    ShowCaret();
}

void InputField::OnFrame() {
    if (!mIsEditing)
        return;
    // Typing comes before the check for the end, so characters that arrive in the same frame as
    // Return are kept. Listeners run inside SetText and may disable the field, hence the second
    // look at the flag.
    SetText(WithTyping());
    if (mIsEditing && IsEditingOver())
        EndEditing();
    // Also runs in the frame that ends the editing, where it hides the caret; later frames return
    // early.
    ShowCaret();
}

void InputField::OnDisable() {
    Control::OnDisable();
    // Ends the editing silently: OnEndEdit is not invoked.
    mIsEditing = false;
}

std::string InputField::WithTyping() const {
    const bool isErasing = Input::WasStruck(Key::Backspace);
    if (!isErasing && Input::TypedText().empty())
        return mText;
    // Works on code points, as cutting a byte off UTF-8 could split a character. Backspace acts
    // before the typed text: "abc" with Backspace and "d" in one frame becomes "abd".
    std::u32string characters = Utf8::Decode(mText);
    if (isErasing && !characters.empty())
        characters.pop_back();
    // Control characters such as line breaks are dropped. The limit only refuses additions, so a
    // longer text given to SetText stays whole.
    for (const char32_t character : Utf8::Decode(Input::TypedText()))
        if (character >= U' ' && (CharacterLimit <= 0 || std::ssize(characters) < CharacterLimit))
            characters.push_back(character);
    return Utf8::Encode(characters);
}

bool InputField::IsEditingOver() const {
    const auto beginsElsewhere = [this](const Touch& rTouch) {
        // Only the start of a touch counts; a finger that slides out of the field does not end the
        // editing.
        return rTouch.Phase == TouchPhase::Began && !GetRect().ScreenRect().Contains(rTouch.Position);
    };
    return Input::WentDown(Key::Return) || Input::WentDown(Key::KeypadEnter) || Input::WentDown(Key::Escape) ||
           std::ranges::any_of(Input::Touches(), beginsElsewhere);
}

void InputField::EndEditing() {
    mIsEditing = false;
    OnEndEdit.Invoke(Text());
}

void InputField::ShowText() const {
    if (TextLabel)
        TextLabel->SetText(mText);
    if (Placeholder)
        Placeholder->SetActive(mText.empty());
}

void InputField::ShowCaret() const {
    if (!Caret || !TextLabel)
        return;
    constexpr double ShownShareOfASecond = 0.6;
    // Lit for the first 0.6 of each second of real time, so it blinks on whatever the game's time
    // scale.
    Caret->SetActive(mIsEditing && std::fmod(Time::RealSinceStartup(), 1) < ShownShareOfASecond);
    if (mIsEditing)
        Caret->SetLocalPosition(Vec3(TextLabel->Caret().Center(), 0));
}

} // namespace Orvane
