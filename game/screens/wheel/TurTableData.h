#pragma once

#include "ui/view/AnimCurve.h"
#include "ui/view/TGameMB.h"

namespace Game {

/// What the lucky wheel's template hands to its controller.
struct TurTableData : TGameMB<TurTableData> {
    static void Describe(TypeBuilder<TurTableData>& rType) {
        rType.Field("AnimAccleCurve", &TurTableData::AnimAccleCurve, GameBindingAttribute{"AnimAccleCurve"});
    }

    /// How far a spin has turned over its time, both from 0 to 1.
    Handle<AnimCurve> AnimAccleCurve;
};

} // namespace Game
