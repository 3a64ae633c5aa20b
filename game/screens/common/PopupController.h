#pragma once

#include "game/screens/common/Sound.h"
#include "ui/view/ViewController.h"

namespace Game {

/// Base of the pop-ups that have a close button.
class PopupController : public ViewController {
protected:
    void CloseWithSound() const {
        Sound::Play(Sound::Close);
        CloseSelf();
    }
};

} // namespace Game
