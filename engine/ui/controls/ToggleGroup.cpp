/*
 * Switches off every other listed toggle when one comes on.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/controls/Toggle.h"

namespace Orvane {

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& rType) {
    rType.Field("AllowSwitchOff", &ToggleGroup::AllowSwitchOff);
}

void ToggleGroup::SwitchOffAllBut(const Toggle& rKept) {
    std::erase(mToggles, nullptr);
    // Goes through a copy, because listeners called by SetIsOn may change the list; they may also
    // destroy a toggle, hence the null check.
    for (const Handle<Toggle>& toggle : std::vector(mToggles))
        if (toggle && toggle.Get() != &rKept)
            toggle->SetIsOn(false);
}

} // namespace Orvane
