/*
 * Compares the slots before and after each change of the angle, and starts the animation and the
 * sound when they differ.
 */
#include "game/screens/wheel/WheelPointer.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/sound/SoundManager.h"
#include "game/screens/common/Sound.h"
#include "game/screens/wheel/Wheel.h"

namespace Game {
namespace {

int SlotAt(Vec3 rDegrees) {
    // Full turns drop out: 1900 degrees is 42 whole slot widths, and 42 % 8 gives slot 2, as for
    // 100.
    return static_cast<int>(rDegrees.z / Wheel::SlotAngle) % Wheel::SlotCount;
}

} // namespace

void WheelPointer::Describe(TypeBuilder<WheelPointer>& rType) {
    rType.Property("WheelAngle", &WheelPointer::WheelAngle, &WheelPointer::SetWheelAngle, Transient{});
}

void WheelPointer::SetWheelAngle(Vec3 rDegrees) {
    // The exchange stores the new angle even when the slot stays the same.
    if (SlotAt(std::exchange(mWheelAngle, rDegrees)) == SlotAt(rDegrees))
        return;
    Owner()->GetComponent<Animator>()->Play("Tick");
    SoundManager::Instance().PlayMulti(Sound::WheelTick);
}

} // namespace Game
