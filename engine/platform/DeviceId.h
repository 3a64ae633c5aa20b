#pragma once

#include <string>

namespace Orvane {

/// Identifies this installation: made at random on first use and kept in the data folder. It says nothing about the
/// machine or its user.
std::string DeviceId();

} // namespace Orvane
