#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"
#include "ui/GameNamespace.h"

namespace Game {

/// Ticks, and plays its object's animation "Tick", whenever another slot of the lucky wheel comes under it.
class WheelPointer : public Component {
public:
    static void Describe(TypeBuilder<WheelPointer>& rType);

    Vec3 WheelAngle() const { return mWheelAngle; }
    void SetWheelAngle(Vec3 rDegrees);

private:
    Vec3 mWheelAngle{0};
};

} // namespace Game
