#pragma once

namespace Orvane {

/// How a change is spread over its time. "In" starts gently and "Out" ends gently; "Back" goes a little beyond.
enum class Ease { Linear, Step, In, Out, InOut, InBack, OutBack, OutBounce };

/// The progress at that fraction of the time: 0 at 0 and 1 at 1.
float Eased(Ease nEase, float fFraction);

} // namespace Orvane
