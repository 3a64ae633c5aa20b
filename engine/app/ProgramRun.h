#pragma once

#include "engine/platform/LogFile.h"

#include <optional>

namespace Orvane {

/// The steps that open and close a run of the program, whoever supplies the frames in between.
class ProgramRun {
public:
    static constexpr const char* StartScene = "Start";

    /// Claims the data folder and starts the log there. Throws IoError when another run has it.
    ProgramRun();

    /// Opens the scene, starts its components and tells them that the program has the focus. A font or scene that
    /// cannot be read fails the launch (Application::FailToStart).
    void Start(const std::string& rScene = StartScene);
    /// Tells the components that the program quits, saves the store with a last generation, and shuts the runtime
    /// down. False when the launch failed.
    [[nodiscard]] bool Finish();

private:
    std::optional<LogFile> mLog;
};

} // namespace Orvane
