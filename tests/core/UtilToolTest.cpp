/*
 * Checks the general helpers by fixed examples of input with the result or exception they must
 * give. The digest case writes real files into a temporary folder, the colour case also looks at
 * what was logged, and the time case sets the local clock before it reads it.
 */
#include "core/util/UtilTool.h"

#include "core/util/TimeAssist.h"
#include "engine/base/Errors.h"
#include "engine/platform/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace Orvane::Core {
namespace {

using namespace UtilTool;

TEST(UtilTool, AnUnsetCallbackGivesTheDefault) {
    std::function<int(int)> twice;
    EXPECT_EQ(SafeExecute(twice, 4), 0);
    twice = [](int nNumber) { return 2 * nNumber; };
    EXPECT_EQ(SafeExecute(twice, 4), 8);
    // There is no result to compare: the call must simply return, where calling an empty
    // std::function directly would throw std::bad_function_call.
    SafeExecute(std::function<void()>());
}

TEST(UtilTool, CombinesAndComparesPaths) {
    EXPECT_EQ(PathCombine(), "");
    EXPECT_EQ(PathCombine("/", "x"), "/x");
    // Both kinds of slash separate, the empty part is dropped, and doubled or trailing slashes
    // vanish.
    EXPECT_EQ(PathCombine("a\\b/", "", "c", "/d/"), "a/b/c/d");
    EXPECT_EQ(PathCombine('\\', {"a/b", "c"}), "a\\b\\c");
    EXPECT_EQ(GetParentPath("a/b/c.txt"), "a/b");
    EXPECT_TRUE(PathIsSame("a/../b", std::filesystem::current_path() / "b"));
    EXPECT_FALSE(PathIsSame("a", "A"));
}

TEST(UtilTool, DigestsTextsAndSortedFiles) {
    constexpr std::string_view OfAbc = "900150983CD24FB0D6963F7D28E17F72";
    EXPECT_EQ(GetMD5String("abc"), OfAbc);
    EXPECT_EQ(HashAlgorithmByString("abc", "SHA1", TextEncoding::Ascii), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_THROW(HashAlgorithmByString("abc", "none", TextEncoding::Utf8), ArgumentError);

    const Testing::TempFolder folder;
    std::vector<std::string> files{folder / "new/2", folder / "absent", folder / "new/1"};
    WriteAllText(files[0], "c");
    WriteAllText(files[2], "ab");
    // The contents are digested in order of path, not of the list: new/1 gives ab and new/2 gives
    // c, together abc. The absent file adds nothing and raises no error.
    EXPECT_EQ(ToHEXString(GetMD5(files)), OfAbc);

    WriteAllText(files[0], "é\xF0\x9F\x90\x88", TextEncoding::Utf16);
    // This is little-endian UTF-16 without a byte order mark: U+00E9 is stored as E9 00, and
    // U+1F408 as the surrogates D83D DC08, so 3D D8 08 DC.
    EXPECT_EQ(ToHEXString(Files::ReadBytes(files[0])), "E9003DD808DC");
}

TEST(UtilTool, ReadsUpperCaseColours) {
    EXPECT_EQ(ToColor("#FF001080"), ToColor(255, 0, 16, 128));
    EXPECT_EQ(ToColor("#ff0000FF"), Color::Black);
    EXPECT_EQ(ToColor("FF0000"), Color::White);
    EXPECT_TRUE(Testing::TookErrors("颜色格式错误: FF0000"));
}

TEST(UtilTool, EndPointsAreNumeric) {
    EXPECT_EQ(ToIPEndPoint("127.0.0.1:80"), (IPEndPoint{"127.0.0.1", 80}));
    // The last colon parts the address from the port, so an IPv6 address may come without
    // brackets, though it is written with them.
    EXPECT_EQ(ToIPEndPoint("::1:80").ToString(), "[::1]:80");
    for (const char* address : {"localhost:80", "127.0.0.1", "127.0.0.1:http"})
        EXPECT_THROW(ToIPEndPoint(address), FormatError) << address;
    EXPECT_THROW(ToIPEndPoint("127.0.0.1", 65536), ArgumentError);
}

TEST(UtilTool, WrapsEveryAngle) {
    // Both ends of the range stay as they are, and whole turns keep the sign: 540 - 360 = 180, but
    // -540 + 360 = -180.
    const std::pair<float, float> cases[] = {{540, 180}, {-190, 170}, {180, 180}, {-180, -180}, {-540, -180}, {361, 1}};
    for (const auto& [angle, wrapped] : cases)
        EXPECT_EQ(WrapAngle(angle), wrapped) << angle;
    EXPECT_LE(std::abs(WrapAngle(1e30f)), 180);
    EXPECT_TRUE(std::isnan(WrapAngle(HUGE_VALF)));
}

TEST(UtilTool, OverShootPassesItsEndOnTheWay) {
    EXPECT_FLOAT_EQ(OverShoot(0, 2, 4), 2);
    // Halfway from 2 to 4 the value is already beyond 4, and it returns there at 1.
    EXPECT_FLOAT_EQ(OverShoot(0.5f, 2, 4), 5.25f);
    EXPECT_FLOAT_EQ(OverShoot(1, 2, 4), 4);
}

TEST(TimeAssist, CountsFrom1970) {
    Time::SetLocalNow(Time::LocalTime(std::chrono::milliseconds(1999)));
    EXPECT_EQ(TimeAssist::ClientNow(), 1999);
    EXPECT_EQ(TimeAssist::ClientNowSeconds(), 1);
    EXPECT_EQ(TimeAssist::epoch, 621'355'968'000'000'000);
}

} // namespace
} // namespace Orvane::Core
