#include "tools/leaderboard/RankRequest.h"

#include "core/json/JsonData.h"
#include "core/json/JsonParser.h"
#include "core/util/NumberText.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

#include <cmath>

namespace Game::Leaderboard {
namespace {

using namespace Orvane;
using namespace Orvane::Core;
using Net::UpdateRankParam;

/// In bytes. It keeps a full board within what the game accepts as a reply.
constexpr std::size_t LongestText = 256;

/// The parser skips what it cannot read and logs what is out of place; here either one refuses the request. Other
/// threads read other requests meanwhile, and their complaints are theirs.
Ptr<JsonNode> ParseStrictly(std::string_view rBody) {
    bool hasComplained = false;
    const Log::Sink complaints([&](Log::Level, std::string_view) { hasComplained = true; },
                               Log::Sink::Reach::ThisThread);
    JsonParser parser(rBody);
    Ptr<JsonNode> root = parser.Parser();
    if (!root || !parser.IsValid() || hasComplained)
        throw FormatError("The request is not JSON.");
    return root;
}

const JsonNode& MemberOf(const JsonNode& rObject, const std::string& rName) {
    const Ptr<JsonNode> member = rObject.Get(rName);
    if (!member)
        throw FormatError("\"{0}\" is missing.", rName);
    return *member;
}

std::string TextOf(const JsonNode& rObject, const std::string& rName) {
    const auto* scalar = dynamic_cast<const JsonData*>(&MemberOf(rObject, rName));
    if (!scalar || scalar->IsNull())
        throw FormatError("\"{0}\" is neither a text nor a number.", rName);
    std::string text = scalar->Value();
    if (text.size() > LongestText)
        throw FormatError("\"{0}\" is longer than {1} bytes.", rName, LongestText);
    if (Utf8::Encode(Utf8::Decode(text)) != text)
        throw FormatError("\"{0}\" is not UTF-8.", rName);
    return text;
}

/// Rounded to the 15 digits that the boards keep of a real, which takes the very largest numbers out of range.
double ScoreOf(const JsonNode& rInfo) {
    constexpr int KeptDigits = 15;
    std::optional<double> score = NumberText::Parse<double>(TextOf(rInfo, "score"));
    if (score)
        score = NumberText::Parse<double>(fmt::format("{:.{}G}", *score, KeptDigits));
    if (!score || !std::isfinite(*score))
        throw FormatError("\"score\" is not a finite number.");
    return *score;
}

Net::RoleRankParam PlayerOf(const JsonNode& rInfo) {
    Net::RoleRankParam player{TextOf(rInfo, "uId"), ScoreOf(rInfo), TextOf(rInfo, "name"), TextOf(rInfo, "icon")};
    if (player.uId.empty())
        throw FormatError("\"uId\" is empty.");
    return player;
}

} // namespace

UpdateRankParam ReadRankRequest(std::string_view rBody) {
    const Ptr<JsonNode> call = ParseStrictly(rBody);
    if (TextOf(*call, "method") != Net::UpdateRankCallMethod::Name)
        throw FormatError("There is no such method.");
    const JsonNode& parameters = MemberOf(*call, "params");
    std::string board = TextOf(parameters, "rankName");
    if (board != UpdateRankParam::ScoreBoard && board != UpdateRankParam::CatTypeBoard)
        throw FormatError("There is no such board.");
    return {std::move(board), PlayerOf(MemberOf(parameters, "info"))};
}

} // namespace Game::Leaderboard
