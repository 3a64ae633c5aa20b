#pragma once

#include "core/TSingleton.h"
#include "ui/GameNamespace.h"

#include <functional>
#include <string>

namespace Game {

/// Opens a pop-up that asks the player to confirm something. The start scene must host a FrameManager.
class MessageBoxManager : public TSingleton<MessageBoxManager> {
public:
    using Action = std::function<void()>;

    /// Carries the six arguments of Open, in order, to the box that has just opened.
    static constexpr int UI_MESSAGE_BOX_TIPS = 20001;

    void Open(std::string rTitle, std::string rTips, std::string rConfirmName, std::string rCancelName,
              Action rConfirmAction, Action rCancelAction) const;
    void Open(std::string rTips, Action rConfirmAction, Action rCancelAction) const;

private:
    friend TSingleton;
    MessageBoxManager() = default;
};

} // namespace Game
