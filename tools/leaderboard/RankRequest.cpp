#include "tools/leaderboard/RankRequest.h"

#include "core/util/GoldLimit.h"
#include "core/util/NumberText.h"
#include "engine/base/Errors.h"
#include "tools/leaderboard/RankStore.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

namespace Game::Leaderboard {
namespace {

using namespace Orvane;
using namespace Orvane::Core;
using Json = nlohmann::json;
using Net::UpdateRankParam;

/// The reader refuses comments, raw control characters within a text and anything that is not UTF-8. It would take
/// the last of two equal keys, and another reader of the same request the first: a request that means two things to
/// two readers is refused as well.
Json ParseStrictly(std::string_view rBody) {
    std::vector<std::set<std::string>> keys;
    const Json::parser_callback_t refuseRepeatedKeys = [&](int, Json::parse_event_t eEvent, Json& rParsed) {
        if (eEvent == Json::parse_event_t::object_start)
            keys.emplace_back();
        else if (eEvent == Json::parse_event_t::object_end)
            keys.pop_back();
        else if (eEvent == Json::parse_event_t::key && !keys.back().insert(rParsed.get<std::string>()).second)
            throw FormatError("The request repeats the key \"{0}\".", rParsed.get<std::string>());
        return true;
    };
    try {
        return Json::parse(rBody, refuseRepeatedKeys);
    } catch (const Json::exception&) {
        throw FormatError("The request is not JSON.");
    }
}

const Json& MemberOf(const Json& rObject, const std::string& rName) {
    if (!rObject.is_object() || !rObject.contains(rName))
        throw FormatError("\"{0}\" is missing.", rName);
    return rObject.at(rName);
}

/// The game sends every value as a text; a bare number is taken as it is written.
std::string TextOf(const Json& rObject, const std::string& rName) {
    const Json& member = MemberOf(rObject, rName);
    if (!member.is_string() && !member.is_number())
        throw FormatError("\"{0}\" is neither a text nor a number.", rName);
    std::string text = member.is_string() ? member.get<std::string>() : member.dump();
    if (text.size() > RankStore::LongestText)
        throw FormatError("\"{0}\" is longer than {1} bytes.", rName, RankStore::LongestText);
    return text;
}

/// Only a score that the game's money text can show: every player reads the board. A negative zero, which would be
/// shown with its sign, is zero.
double ScoreOf(const Json& rInfo) {
    const std::optional<double> score = NumberText::Parse<double>(TextOf(rInfo, "score"));
    if (!score || !std::isfinite(*score))
        throw FormatError("\"score\" is not a finite number.");
    if (*score < 0)
        throw FormatError("\"score\" is negative.");
    if (*score > GoldLimit::Largest)
        throw FormatError("\"score\" is above {0}, the most that the game can show.",
                          NumberText::Format(GoldLimit::Largest));
    return *score + 0.0;
}

Net::RoleRankParam PlayerOf(const Json& rInfo) {
    Net::RoleRankParam player{TextOf(rInfo, "uId"), ScoreOf(rInfo), TextOf(rInfo, "name"), TextOf(rInfo, "icon")};
    if (player.uId.empty())
        throw FormatError("\"uId\" is empty.");
    return player;
}

} // namespace

UpdateRankParam ReadRankRequest(std::string_view rBody) {
    const Json call = ParseStrictly(rBody);
    if (TextOf(call, "method") != Net::UpdateRankCallMethod::Name)
        throw FormatError("There is no such method.");
    const Json& parameters = MemberOf(call, "params");
    std::string board = TextOf(parameters, "rankName");
    if (board != UpdateRankParam::ScoreBoard && board != UpdateRankParam::CatTypeBoard)
        throw FormatError("There is no such board.");
    return {std::move(board), PlayerOf(MemberOf(parameters, "info"))};
}

} // namespace Game::Leaderboard
