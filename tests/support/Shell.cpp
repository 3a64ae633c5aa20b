/*
 * Runs a command line in the shell and collects its output and exit code.
 */
#include "tests/support/Shell.h"

#include "engine/base/Errors.h"

#include <cstdio>
#include <sys/wait.h>

namespace Orvane::Testing {

ShellResult RunShell(const std::string& rCommand) {
    // The redirection covers the whole line, even when it holds several commands.
    std::FILE* pipe = popen(fmt::format("exec 2>&1; {0}", rCommand).c_str(), "r");
    if (!pipe)
        throw IoError("Cannot run {0}", rCommand);
    ShellResult result;
    for (int character = std::fgetc(pipe); character != EOF; character = std::fgetc(pipe))
        result.Output += static_cast<char>(character);
    const int ending = pclose(pipe);
    // A shell ended by a signal has no exit code and gives -1.
    result.Status = WIFEXITED(ending) ? WEXITSTATUS(ending) : -1;
    return result;
}

} // namespace Orvane::Testing
