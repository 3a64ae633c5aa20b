/*
 * Lets a label's text come from the language table or from its own string, depending on a flag.
 */
#include "ui/widgets/WText.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/app/LocalizationManager.h"
#include "ui/binding/DataBindingAttribute.h"

namespace Orvane::UI {

void WText::Describe(TypeBuilder<WText>& rType) {
    rType.Property("IsUseMultiLang", &WText::IsUseMultiLang, &WText::SetUseMultiLang)
        .Property("MultiLangID", &WText::MultiLangID, &WText::SetMultiLangID)
        .Method("ScaleOnce", &WText::ScaleOnce, Bindable);
}

std::string WText::Text() const {
    // Looked up on each call, so no translated copy is kept here.
    return mIsUseMultiLang ? Framework::LocalizationManager::Instance().GetMultiLanguage(mMultiLangID) : Label::Text();
}

void WText::SetMultiLangID(int nMultiLangID) {
    mMultiLangID = nMultiLangID;
    // With the flag off the ID is only stored, so set the flag first for the label to change.
    if (mIsUseMultiLang)
        SetText(Text());
}

} // namespace Orvane::UI
