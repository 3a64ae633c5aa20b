#pragma once

#include "engine/platform/Bytes.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace Orvane::Fuzz {

/// One reader of outside data. The game's types must be registered, and its data folder must be one to throw away.
class Target {
public:
    virtual ~Target() = default;

    /// Sound inputs to start from, made by the project's own writers.
    virtual std::vector<Bytes> Seeds() = 0;
    /// False when the input was refused in the way that the reader promises. Whatever it throws is a fault.
    virtual bool Read(ByteView rInput) = 0;
};

using TargetMaker = std::unique_ptr<Target> (*)();

std::unique_ptr<Target> MakeRecordsTarget();
std::unique_ptr<Target> MakeTablesTarget();
std::unique_ptr<Target> MakeVersionsTarget();
std::unique_ptr<Target> MakeBundlesTarget();
std::unique_ptr<Target> MakePacketsTarget();
std::unique_ptr<Target> MakeLeaderboardTarget();
std::unique_ptr<Target> MakeNamesTarget();

inline const std::map<std::string, TargetMaker> Targets = {
    {"records", &MakeRecordsTarget}, {"tables", &MakeTablesTarget},   {"versions", &MakeVersionsTarget},
    {"bundles", &MakeBundlesTarget}, {"packets", &MakePacketsTarget}, {"leaderboard", &MakeLeaderboardTarget},
    {"names", &MakeNamesTarget},
};

/// Throws something that no reader's refusal can be mistaken for.
inline void Require(bool bHolds, const char* rPromise) {
    if (!bHolds)
        throw std::logic_error(std::string("Broken promise: ") + rPromise);
}

/// The first line, and all that follows its line break.
inline std::pair<std::string, std::string> SplitFirstLine(ByteView rInput) {
    const std::string text(AsText(rInput));
    const std::size_t end = text.find('\n');
    return {text.substr(0, end), end == text.npos ? "" : text.substr(end + 1)};
}

} // namespace Orvane::Fuzz
