#pragma once

namespace Orvane::Core {}
namespace Orvane::Framework {}
namespace Orvane::UI {}
namespace Game::Core {}

/// The game and its view system are written in the framework's terms, and use its names unqualified.
namespace Game {

using namespace Orvane;
using namespace Orvane::Core;
using namespace Orvane::Framework;
using namespace Orvane::UI;
using namespace Game::Core;

/// The type module of everything that templates may name as a controller, a view model or a hosted object.
inline constexpr const char* GameModule = "Game";

} // namespace Game
