#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Runtime.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace Orvane {

/// The body of a program's main function, which alone includes this. It reads the options and does the work; a bad
/// option or a failure gives one line and a failing exit status.
inline int RunCommandLine(CLI::App& rOptions, int nCount, char** rArguments, const std::function<void()>& rWork) {
    int status = EXIT_SUCCESS;
    try {
        rOptions.parse(nCount, rArguments);
        rWork();
    } catch (const CLI::Success& rHelpRequest) {
        rOptions.exit(rHelpRequest);
    } catch (const ReportedError&) {
        status = EXIT_FAILURE;
    } catch (const std::exception& rError) {
        fmt::print(stderr, "{0}\n", rError.what());
        status = EXIT_FAILURE;
    }
    Runtime::Shutdown();
    return status;
}

} // namespace Orvane
