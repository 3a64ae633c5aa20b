#pragma once

namespace Game {

/// One slot of a map: the cats of one kind.
struct Cat {
    /// 0 until the slot first holds a cat; it stays when the count goes back to 0.
    int ID = 0;
    int Num = 0;
};

} // namespace Game
