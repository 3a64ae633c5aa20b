#pragma once

#include "core/util/TextEncoding.h"
#include "engine/base/Maths.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/IPEndPoint.h"
#include "engine/platform/Md5.h"
#include "engine/render/Color32.h"

#include <functional>
#include <string>
#include <vector>

/// Small stateless helpers. Those that work on scene objects are in "core/util/UtilToolScene.h".
namespace Orvane::Core::UtilTool {

inline constexpr std::string_view SessionSecrect = BuildSettings::SessionSecrect;

/// Calls the callback if it is set, and otherwise gives the default of its result. The callback is copied, so it may
/// replace itself while it runs.
template <class TResult, class... TParameters, class... TArgs>
TResult SafeExecute(std::function<TResult(TParameters...)> rCallback, TArgs&&... rArgs) {
    return rCallback ? rCallback(std::forward<TArgs>(rArgs)...) : TResult();
}

/// Joins the parts with exactly one separator between them, turning the other kind of slash into it.
std::string PathCombine(char nDirectoryChar, const std::vector<std::string_view>& rPaths);

/// The same with "/".
template <std::convertible_to<std::string_view>... TParts>
std::string PathCombine(const TParts&... rPaths) {
    return PathCombine('/', {std::string_view(rPaths)...});
}

std::string GetParentPath(const std::string& rPath);
bool PathIsSame(const std::string& rPath1, const std::string& rPath2);

/// Both create missing folders, and replace the file in one step.
void WriteAllText(const std::string& rPath, std::string_view rContents, TextEncoding nEncoding = TextEncoding::Utf8);
void WriteAllBytes(const std::string& rPath, ByteView rBytes);

/// The digest of the files' contents, one after the other. Sorts the list first, and skips files that do not exist.
Md5Digest GetMD5(std::vector<std::string>& rContentFiles);
Md5Digest GetMD5(const std::string& rContentFile);

/// Digests as text are upper-case hexadecimal.
std::string ToHEXString(ByteView rSelf);
std::string HashAlgorithmByString(std::string_view rText, const std::string& rHashName, TextEncoding nEncoding);
std::string GetMD5String(std::string_view rText, TextEncoding nEncoding = TextEncoding::Utf8);

/// From components of 0 to 255.
Color ToColor(int nRed, int nGreen, int nBlue, int nAlpha);
Color ToColor(Color32 rColor32);
/// From "#RRGGBBAA" in upper case; a text of another shape is logged and gives white.
Color ToColor(std::string_view rColorStr);
/// The value of an upper-case hexadecimal digit; 0 for any other character.
int Get0XValue(char nChar);

/// Numeric addresses only; anything else throws FormatError.
IPEndPoint ToIPEndPoint(const std::string& rHost, int nPort);
/// From "address:port".
IPEndPoint ToIPEndPoint(const std::string& rAddress);

/// The same direction within -180 to 180 degrees; not a number when the angle is infinite.
float WrapAngle(float fAngle);
/// A curve from fMin at 0 to fMax at 1 that rises above fMax on its way.
float OverShoot(float fValue, float fMin, float fMax);

/// Ends the program after this frame.
void ExitApplication();

} // namespace Orvane::Core::UtilTool
