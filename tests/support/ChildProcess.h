#pragma once

#include <cstdio>
#include <string>

namespace Orvane::Testing {

/// A program running beside the test. One that is still there is asked to quit when this object ends.
class ChildProcess {
public:
    /// One command in the shell's words.
    explicit ChildProcess(const std::string& rCommand);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    std::FILE* Output() const { return mOutput; }
    int Id() const { return mProcessId; }
    /// Sends that signal without waiting.
    void Signal(int nSignal) const;
    /// Sends that signal and waits for the end; gives the status as waitpid does.
    int End(int nSignal);

private:
    std::FILE* mOutput;
    int mProcessId = 0;
};

} // namespace Orvane::Testing
