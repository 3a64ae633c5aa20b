/*
 * Runs a program with its standard output and error joined in one pipe, which a thread of its own
 * drains into mLines. Read adds lines and sets mIsEnded under mTurn, then signals mMore, on which
 * AwaitLine sleeps. The destructor ends the program first, and the thread then stops at the end of
 * the pipe.
 */
#include "bench/leaderboard/Spawned.h"

#include "engine/base/Errors.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace Bench {

Spawned::Spawned(const std::vector<std::string>& rWords) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw Orvane::IoError("Cannot run {0}: {1}", rWords.front(), std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> arguments;
    // The pointers borrow from rWords, which outlives the spawn. rWords needs at least one word,
    // the program's name.
    for (const std::string& word : rWords)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const int failure = posix_spawnp(&mId, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or the reader would never meet the end of the output
    // and the destructor's join would hang.
    close(pipeEnds[1]);
    if (failure != 0) {
        close(pipeEnds[0]);
        throw Orvane::IoError("Cannot run {0}: {1}", rWords.front(), std::strerror(failure));
    }
    mReader = std::thread([this, output = pipeEnds[0]] { Read(output); });
}

Spawned::~Spawned() {
    kill(mId, SIGTERM);
    waitpid(mId, nullptr, 0);
    mReader.join();
}

std::string Spawned::AwaitLine(std::string_view rText) {
    std::unique_lock lock(mTurn);
    // Each call searches from the oldest kept line, so text that came before the call is found
    // too.
    for (std::size_t index = 0;; ++index) {
        mMore.wait(lock, [&] { return mIsEnded || index < mLines.size(); });
        if (index >= mLines.size()) {
            std::string all;
            for (const std::string& line : mLines)
                all += line;
            throw Orvane::IoError("A program ended before it said \"{0}\": {1}", rText, all);
        }
        if (mLines[index].find(rText) != std::string::npos)
            return mLines[index];
    }
}

void Spawned::Read(int nOutput) {
    std::FILE* output = fdopen(nOutput, "r");
    char line[4096];
    while (std::fgets(line, sizeof line, output)) {
        const std::scoped_lock lock(mTurn);
        mLines.emplace_back(line);
        mMore.notify_all();
    }
    std::fclose(output);
    const std::scoped_lock lock(mTurn);
    mIsEnded = true;
    mMore.notify_all();
}

} // namespace Bench
