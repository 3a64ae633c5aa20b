#pragma once

#include "engine/platform/LogFile.h"

#include <optional>

namespace Orvane {

/// The steps that open and close a run of the program, whoever supplies the frames in between.
class ProgramRun {
public:
    static constexpr const char* StartScene = "Start";

    /// Claims the data folder, opens its store and starts the log there. Throws `FolderTakenError` when another run has
    /// the folder; a store that cannot be opened at all fails the launch (Application::FailToStart).
    ProgramRun();

    /// Opens the scene, starts its components and tells them that the program has the focus. A font or scene that
    /// cannot be read fails the launch (Application::FailToStart).
    void Start(const std::string& rScene = StartScene);
    /// Tells the components that the program quits, saves the store with a last generation, and shuts the runtime
    /// down. False when the launch failed.
    [[nodiscard]] bool Finish();

private:
    std::optional<LogFile> mLog;
    bool mHasStore = false;
};

} // namespace Orvane
