#pragma once

#include "ui/widgets/TextStyle.h"

namespace Orvane::UI {

/// Dresses a label in a style, adding and removing mesh effects as that needs.
class TextStyleSelector : public Component {
public:
    static void Describe(TypeBuilder<TextStyleSelector>& rType);

    void ApplyStyle(const TextStyle& rStyle);

    /// By default the label on its own object.
    Handle<Label> Text;
    /// Of the style applied last.
    int StyleID = 0;

private:
    void OnWake() override;
};

} // namespace Orvane::UI
