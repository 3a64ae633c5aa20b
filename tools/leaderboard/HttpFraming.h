#pragma once

#include "tools/leaderboard/RankService.h"

#include <boost/beast/http.hpp>

#include <optional>
#include <string>

namespace Game::Leaderboard {

namespace Http = boost::beast::http;
using HttpRequest = Http::request<Http::string_body>;
using HttpResponse = Http::response<Http::string_body>;
using RequestParser = Http::request_parser<Http::string_body>;

/// The most of a request's head that is read; a longer one is answered 431.
constexpr std::size_t LargestHead = 8 * 1024;

/// Sets the limits of the head and of the body, however it is sent, before the parser reads anything.
void Limit(RequestParser& rParser);

/// What a request gets that the parser stopped at, such as for a body beyond its limit; none when the client only went
/// away, with nothing to hear.
std::optional<RankService::Reply> RefusalOf(const boost::system::error_code& rError);

/// What a whole request gets before its body is read as JSON, if it gets anything: the service answers POST "/" only,
/// and not as a form.
std::optional<RankService::Reply> RefusalOf(const HttpRequest& rRequest);

/// What a client past its rate gets; the reply says when to try again.
RankService::Reply TooMany();

/// A reply as it goes on the wire. Each connection carries one request, so every reply closes it.
HttpResponse ResponseOf(const RankService::Reply& rReply);
std::string WireOf(const HttpResponse& rResponse);

/// Whether the client waits to hear that it may send the body.
bool AwaitsContinue(const RequestParser& rParser);

} // namespace Game::Leaderboard
