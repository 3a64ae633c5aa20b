#pragma once

namespace Orvane::Core {

/// Keeps a public field or property out of the JSON that is written. Reading ignores it.
struct JsonIgnoreAttribute {};

/// Brings a NonPublic field or property into the JSON that is written.
struct JsonEnableAttribute {};

} // namespace Orvane::Core
