#pragma once

#include <coroutine>
#include <functional>

namespace Orvane::Detail {

/// A continuation that owns a waiting task coroutine. Calling it resumes the coroutine; dropping it uncalled, or
/// shutting the runtime down, destroys the coroutine and so frees whatever that holds.
std::function<void()> Suspension(std::coroutine_handle<> rCoroutine);

} // namespace Orvane::Detail
