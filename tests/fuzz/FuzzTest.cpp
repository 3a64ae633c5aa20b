// The fuzz targets without the fuzzer: their seeds, blind changes to those, and each input that once found a fault.

#include "engine/base/Random.h"
#include "engine/platform/Files.h"
#include "game/GameTypes.h"
#include "tests/fuzz/Target.h"
#include "tests/support/Content.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Setting.h"

#include <gtest/gtest.h>

#include <ranges>

namespace Orvane::Fuzz {
namespace {

namespace fs = std::filesystem;
using namespace Testing;

constexpr int UsualMutations = 200;
constexpr int LongestPiece = 16;

// Callers index with the result, so nEnd itself must never come out.
int Below(std::size_t nEnd) {
    return Random::Range(0, static_cast<int>(nEnd));
}

// Makes one change to its own copy, so the seed stays as it was for the next round. The input must
// hold at least one byte, since place is written through.
Bytes Mutated(Bytes rInput) {
    constexpr std::uint8_t Extremes[] = {0, 1, 0x7f, 0x80, 0xff, '"', '-', '9'};
    const auto place = rInput.begin() + Below(rInput.size());
    // A copy, because a vector can't insert a range of itself. Its length is clipped to the bytes
    // left: with 3 after place, a draw of 10 gives 3.
    const Bytes piece(place, place + std::min<std::ptrdiff_t>(1 + Below(LongestPiece), rInput.end() - place));
    switch (Below(5)) {
    case 0: *place ^= 1 << Below(8); break;
    case 1: *place = Extremes[Below(std::size(Extremes))]; break;
    case 2: rInput.insert(place, piece.begin(), piece.end()); break;
    case 3: rInput.erase(place, place + std::ssize(piece)); break;
    // Cuts the tail off. With place at the beginning nothing is left, so a reader must also cope
    // with empty input.
    default: rInput.erase(place, rInput.end());
    }
    return rInput;
}

class FuzzTest : public testing::TestWithParam<std::string> {
protected:
    FuzzTest() {
        Game::RegisterTypes();
        Reader = Targets.at(GetParam())();
    }

    /// Logging an error is a sound answer to bad input.
    ~FuzzTest() override { LogCapture::Current().TakeErrors(); }

    std::unique_ptr<Target> Reader;
};

TEST_P(FuzzTest, TakesItsSeedsAndSurvivesChangesToThem) {
    const std::vector<Bytes> seeds = Reader->Seeds();
    for (const Bytes& seed : seeds)
        EXPECT_TRUE(Reader->Read(seed)) << AsText(seed).substr(0, AsText(seed).find('\n'));

    // Guards the test itself: if no changed input were refused, the changes would not be reaching
    // the readers' checks.
    int refusedCount = 0;
    for (int left = Setting("MOSSGROVE_MUTATIONS", UsualMutations); left > 0; --left) {
        const Bytes input = Mutated(seeds.at(Below(seeds.size())));
        ASSERT_NO_THROW(refusedCount += !Reader->Read(input)) << testing::PrintToString(std::string(AsText(input)));
    }
    EXPECT_GT(refusedCount, 0);
}

TEST(KeptInputs, FindNoFaultAnyMore) {
    Game::RegisterTypes();
    // A folder's name picks its target, and a name that Targets lacks makes at() throw. Whether an
    // input is taken or refused does not matter here, only that nothing is thrown.
    for (const fs::path& folder : fs::directory_iterator(ProjectFolder() / "tests/fuzz/kept")) {
        const std::unique_ptr<Target> reader = Targets.at(folder.filename())();
        for (const fs::path& file : fs::directory_iterator(folder))
            EXPECT_NO_THROW(reader->Read(Files::ReadBytes(file))) << file;
    }
    // This test has no FuzzTest fixture to take the logged errors for it.
    LogCapture::Current().TakeErrors();
}

std::vector<std::string> TargetNames() {
    const auto names = std::views::keys(Targets);
    return {names.begin(), names.end()};
}

// The target's name becomes the end of the test's name, where GoogleTest allows only letters,
// digits and underscores. Keys of Targets must keep to that.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzTest, testing::ValuesIn(TargetNames()),
                         [](const auto& rInfo) { return rInfo.param; });

} // namespace
} // namespace Orvane::Fuzz
