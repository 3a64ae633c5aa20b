#pragma once

namespace Orvane {

void RegisterEngineTypes();

} // namespace Orvane
