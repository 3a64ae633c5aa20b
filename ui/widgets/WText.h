#pragma once

#include "engine/ui/graphics/Label.h"

namespace Orvane::UI {

/// A label that can show a text of the language table, by its ID.
class WText : public Label {
public:
    static void Describe(TypeBuilder<WText>& rType);

    std::string Text() const override;

    int MultiLangID() const { return mMultiLangID; }
    void SetMultiLangID(int nMultiLangID);
    /// Changing this alone does not redraw the label.
    bool IsUseMultiLang() const { return mIsUseMultiLang; }
    void SetUseMultiLang(bool bIsUseMultiLang) { mIsUseMultiLang = bIsUseMultiLang; }

    /// Open to bindings, and without effect.
    void ScaleOnce() const {}

private:
    bool mIsUseMultiLang = false;
    int mMultiLangID = 0;
};

} // namespace Orvane::UI
