#pragma once

/// The local advert service shows a placeholder card with a countdown, after which it can be closed.
namespace Orvane::LocalAdverts {

enum class Mode {
    Ok,        ///< the advert is closed, and no server speaks of the reward
    Validated, ///< the reward is validated just before the advert is closed
    NoFill,    ///< no advert loads, and one that has loaded has expired
    Aborted,   ///< the card vanishes when its countdown ends, without being closed
};

/// How adverts behave from now on.
void SetMode(Mode nMode);

} // namespace Orvane::LocalAdverts
