#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/controls/Button.h"

namespace Orvane::UI {

/// When the button on its object is clicked, another object takes its place. Two that name each other make a switch.
class SwapOnClick : public Component {
public:
    static void Describe(TypeBuilder<SwapOnClick>& rType) { rType.Field("Other", &SwapOnClick::Other); }

    Handle<SceneObject> Other;

private:
    void OnWake() override {
        Owner()->GetComponent<Button>()->OnClick.AddListener([owner = Owner(), other = Other] {
            owner->SetActive(false);
            other->SetActive(true);
        });
    }
};

} // namespace Orvane::UI
