/*
 * Runs a command behind a pipe and signals it by the process number that is printed first.
 */
#include "tests/support/ChildProcess.h"

#include "engine/base/Errors.h"

#include <csignal>
#include <utility>

namespace Orvane::Testing {

// exec keeps the number just echoed, so signals reach the program itself and not a shell around
// it.
ChildProcess::ChildProcess(const std::string& rCommand)
    : mOutput(popen(fmt::format("echo $$; exec {0}", rCommand).c_str(), "r")) {
    if (!mOutput || std::fscanf(mOutput, "%d", &mProcessId) != 1)
        throw IoError("Cannot run {0}", rCommand);
}

ChildProcess::~ChildProcess() {
    if (mOutput)
        End(SIGTERM);
}

void ChildProcess::Signal(int nSignal) const {
    kill(mProcessId, nSignal);
}

int ChildProcess::End(int nSignal) {
    kill(mProcessId, nSignal);
    kill(mProcessId, SIGCONT); // a stopped program takes no other signal
    // The null left behind keeps the destructor from ending it a second time.
    return pclose(std::exchange(mOutput, nullptr));
}

} // namespace Orvane::Testing
