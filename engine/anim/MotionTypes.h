#pragma once

namespace Orvane {

class TypeModule;

/// Animation, tweens and colliders.
void RegisterMotionTypes(TypeModule& rModule);

} // namespace Orvane
