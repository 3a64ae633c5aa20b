#pragma once

#include <string_view>

namespace Game::Leaderboard {

/// Whether the bytes that have arrived hold a whole HTTP request: its head and all of the body that the head announces,
/// by its length or in chunks. It only finds the end; a request that is malformed is whole once nothing more can
/// make sense of it, and is left to the HTTP library to refuse.
bool IsWholeRequest(std::string_view rBytes);

} // namespace Game::Leaderboard
