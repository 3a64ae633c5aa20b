#pragma once

#include <string>

namespace Orvane {

/// A random GUID such as "3f2b8c1e-9d4a-4f6b-a1c7-0e5d2b7a9c34". It is drawn from the system, so seeding the game's
/// randomness neither repeats it nor is disturbed by it.
std::string NewGuid();

} // namespace Orvane
