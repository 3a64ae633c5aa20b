/*
 * Implements stateless helpers for paths, files, digests, colours, end points and easing. The
 * overloads funnel into one another: text is encoded and then written or hashed as bytes, and
 * colours in either other form are first reduced to four integers. Bad input is handled
 * differently by each: a misshapen colour is logged and replaced by white, but an end point
 * without a port throws.
 */
#include "core/util/UtilTool.h"

#include "core/util/BytesExpand.h"
#include "core/util/NumberText.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

#include <cmath>

namespace Orvane::Core::UtilTool {
namespace {

constexpr std::string_view HexDigits = "0123456789ABCDEF";
// Gives both the required length of a colour text and, by the first place of each letter, where
// each component starts.
constexpr std::string_view ColorShape = "#RRGGBBAA";
constexpr float FullByte = Color32::Full;
constexpr float HalfTurn = 180;
constexpr float FullTurn = 360;
constexpr float OverShootTension = 6;

} // namespace

std::string PathCombine(char nDirectoryChar, const std::vector<std::string_view>& rPaths) {
    std::string combined;
    for (std::size_t index = 0; index < rPaths.size(); ++index) {
        std::string part(rPaths[index]);
        std::ranges::replace(part, nDirectoryChar == '\\' ? '/' : '\\', nDirectoryChar);
        // A part brings its own leading separator or gets one here, and its trailing one is
        // dropped below: "a/", "/b" and "c" give "a/b/c". Empty parts after the first add nothing.
        if (index > 0 && !part.empty() && !part.starts_with(nDirectoryChar))
            combined += nDirectoryChar;
        if (part.ends_with(nDirectoryChar))
            part.pop_back();
        combined += part;
    }
    return combined;
}

std::string GetParentPath(const std::string& rPath) {
    return std::filesystem::path(rPath).parent_path().string();
}

bool PathIsSame(const std::string& rPath1, const std::string& rPath2) {
    // Compares the normalised spelling, so "a/../b" equals "b" and the files need not exist;
    // symbolic links are not resolved.
    return std::filesystem::absolute(rPath1).lexically_normal() == std::filesystem::absolute(rPath2).lexically_normal();
}

void WriteAllText(const std::string& rPath, std::string_view rContents, TextEncoding nEncoding) {
    WriteAllBytes(rPath, Encode(rContents, nEncoding));
}

void WriteAllBytes(const std::string& rPath, ByteView rBytes) {
    Files::WriteBytes(rPath, rBytes);
}

Md5Digest GetMD5(std::vector<std::string>& rContentFiles) {
    // Makes the digest independent of the order in which the caller lists the files. The caller's
    // own vector stays sorted afterwards.
    std::ranges::sort(rContentFiles);
    std::string contents;
    for (const std::string& file : rContentFiles)
        if (std::filesystem::is_regular_file(file))
            contents += Files::ReadText(file);
    return Md5(AsBytes(contents));
}

Md5Digest GetMD5(const std::string& rContentFile) {
    // The other overload sorts its argument in place, so it needs a list it may change. A missing
    // file gives the digest of empty contents.
    std::vector files{rContentFile};
    return GetMD5(files);
}

std::string ToHEXString(ByteView rSelf) {
    return BytesExpand::ToHex(rSelf);
}

std::string HashAlgorithmByString(std::string_view rText, const std::string& rHashName, TextEncoding nEncoding) {
    return ToHEXString(DigestByName(rHashName, Encode(rText, nEncoding)));
}

std::string GetMD5String(std::string_view rText, TextEncoding nEncoding) {
    return HashAlgorithmByString(rText, "MD5", nEncoding);
}

Color ToColor(int nRed, int nGreen, int nBlue, int nAlpha) {
    const Vec4 parts = Vec4(nRed, nGreen, nBlue, nAlpha) / FullByte;
    return {parts.r, parts.g, parts.b, parts.a};
}

Color ToColor(Color32 rColor32) {
    return ToColor(rColor32.R, rColor32.G, rColor32.B, rColor32.A);
}

Color ToColor(std::string_view rColorStr) {
    // The length check also keeps the reads below within the text: the last component starts at 7
    // and ends at 8.
    if (rColorStr.size() != ColorShape.size() || !rColorStr.starts_with('#')) {
        Log::Error("颜色格式错误: {0}", rColorStr);
        return Color::White;
    }
    const auto component = [&](char nLetter) {
        const std::size_t at = ColorShape.find(nLetter);
        // Two digits make one component: in "#FF8000FF" the letter G is found at 3, where "80"
        // gives 8 * 16 + 0 = 128.
        return Get0XValue(rColorStr[at]) * static_cast<int>(HexDigits.size()) + Get0XValue(rColorStr[at + 1]);
    };
    return ToColor(component('R'), component('G'), component('B'), component('A'));
}

int Get0XValue(char nChar) {
    const std::size_t value = HexDigits.find(nChar);
    return value == std::string_view::npos ? 0 : static_cast<int>(value);
}

IPEndPoint ToIPEndPoint(const std::string& rHost, int nPort) {
    return IPEndPoint::From(rHost, nPort);
}

IPEndPoint ToIPEndPoint(const std::string& rAddress) {
    const std::size_t colon = rAddress.rfind(':');
    // A missing colon must be caught first, because npos + 1 is 0 and a bare "8080" would then be
    // read as a port. Searching from the end leaves earlier colons in the address.
    const auto port = colon == std::string::npos ? std::nullopt : NumberText::Parse<int>(rAddress.substr(colon + 1));
    if (!port)
        throw FormatError("'{0}' does not end in a port", rAddress);
    return ToIPEndPoint(rAddress.substr(0, colon), *port);
}

float WrapAngle(float fAngle) {
    const float angle = std::fmod(fAngle, FullTurn);
    // The remainder keeps the sign of the angle, so a full turn is taken off towards zero: 270
    // becomes -90 and -270 becomes 90. Both 180 and -180 stay as they are.
    return std::abs(angle) > HalfTurn ? angle - std::copysign(FullTurn, angle) : angle;
}

float OverShoot(float fValue, float fMin, float fMax) {
    // Runs from -1 to 0 as fValue goes from 0 to 1. The factor applied to the range is then 0 at
    // the start, 1 at the end and 1.625 halfway, so a range of 0 to 10 reaches 16.25 there.
    const float rest = fValue - 1;
    return (fMax - fMin) * (rest * rest * ((OverShootTension + 1) * rest + OverShootTension) + 1) + fMin;
}

void ExitApplication() {
    Application::Quit();
}

} // namespace Orvane::Core::UtilTool
