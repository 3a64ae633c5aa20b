// mossgrove-fuzz TARGET CORPUS [libFuzzer's options]. The main function is libFuzzer's; scripts/fuzz runs it.

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/platform/Files.h"
#include "engine/platform/Md5.h"
#include "engine/platform/Paths.h"
#include "game/GameTypes.h"
#include "tests/fuzz/Target.h"
#include "tests/support/TempFolder.h"

#include <optional>

namespace {

using namespace Orvane;

struct Run {
    explicit Run(Fuzz::TargetMaker rMake) {
        Paths::SetDataFolder(DataFolder.Path());
        Target = rMake();
    }

    ~Run() {
        Target.reset();
        Runtime::Shutdown();
    }

    Log::Sink Silence{[](Log::Level, std::string_view) {}};
    Testing::TempFolder DataFolder;
    std::unique_ptr<Fuzz::Target> Target;
};

std::optional<Run> gRun;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* rCount, char*** rArguments) {
    char** arguments = *rArguments;
    if (*rCount < 3 || !Fuzz::Targets.contains(arguments[1])) {
        fmt::print(stderr, "Usage: {0} TARGET CORPUS [OPTION...]\n", arguments[0]);
        std::exit(EXIT_FAILURE);
    }
    Game::RegisterTypes();
    gRun.emplace(Fuzz::Targets.at(arguments[1]));
    // A file in the corpus's place is an input to replay.
    if (const std::filesystem::path corpus = arguments[2]; is_directory(corpus))
        for (const Bytes& seed : gRun->Target->Seeds())
            Files::WriteBytes(corpus / Md5Text(seed), seed);
    // Registered last, so that it runs before the program's other statics are destroyed.
    std::atexit([] { gRun.reset(); });

    arguments[1] = arguments[0];
    ++*rArguments;
    --*rCount;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* rData, std::size_t nSize) {
    gRun->Target->Read({rData, nSize});
    return 0;
}
