/*
 * Stands between the HTTP parser and the service's replies. It bounds what the parser reads, turns
 * parser errors and unsuitable requests into refusals, and turns a reply into a response and then
 * into its bytes. The functions keep no state between calls.
 */
#include "tools/leaderboard/HttpFraming.h"

#include <boost/algorithm/string/predicate.hpp>

#include <sstream>

namespace Game::Leaderboard {

using Status = RankService::Status;
using Kind = Troubles::Kind;

void Limit(RequestParser& rParser) {
    rParser.header_limit(LargestHead);
    rParser.body_limit(RankService::LargestRequest);
}

std::optional<RankService::Reply> RefusalOf(const boost::system::error_code& rError) {
    // The others, such as a reset connection, are the network's.
    const bool isOfHttp = rError.category() == Http::make_error_code(Http::error::body_limit).category();
    // A client that closes before it sends any of a request gives end_of_stream and gets no reply;
    // one that closes midway gives partial_message and is answered below.
    if (!isOfHttp || rError == Http::error::end_of_stream)
        return std::nullopt;
    if (rError == Http::error::body_limit)
        return RankService::Reply{Status::TooLarge, "The request is too large.", Kind::TooLarge};
    if (rError == Http::error::header_limit)
        return RankService::Reply{Status::LargeHead, "The request's head is too large.", Kind::LargeHead};
    if (rError == Http::error::partial_message)
        return RankService::Reply{Status::BadRequest, "The request is cut short.", Kind::Malformed, rError.message()};
    return RankService::Reply{Status::BadRequest, "The request is not HTTP.", Kind::Malformed, rError.message()};
}

std::optional<RankService::Reply> RefusalOf(const HttpRequest& rRequest) {
    // The target is compared whole, so "/?a=1" is not found either.
    if (rRequest.method() != Http::verb::post || rRequest.target() != "/")
        return RankService::Reply{Status::NotFound, "", Kind::NoUpdate};
    // Compares only the start, since a boundary parameter follows the type; other content types,
    // or none, pass.
    if (boost::algorithm::istarts_with(rRequest[Http::field::content_type], "multipart/form-data"))
        return RankService::Reply{Status::BadRequest, "The request is a form.", Kind::NoUpdate};
    return std::nullopt;
}

RankService::Reply TooMany() {
    return {Status::TooMany, "Too many requests; wait.", Kind::TooMany};
}

HttpResponse ResponseOf(const RankService::Reply& rReply) {
    // The values of Status are the HTTP codes themselves, so the cast needs no table; 11 is
    // Beast's number for HTTP/1.1.
    HttpResponse response(static_cast<Http::status>(rReply.Code), 11, rReply.Body);
    if (!rReply.Body.empty())
        response.set(Http::field::content_type, rReply.Code == Status::Ok ? "application/json" : "text/plain");
    if (rReply.Code == Status::TooMany)
        response.set(Http::field::retry_after, "1");
    response.keep_alive(false);
    // Sets Content-Length from the body, so it has to follow the body's last change.
    response.prepare_payload();
    return response;
}

std::string WireOf(const HttpResponse& rResponse) {
    std::ostringstream wire;
    wire << rResponse;
    return wire.str();
}

bool AwaitsContinue(const RequestParser& rParser) {
    // A field that was not sent reads as empty text, which gives false.
    return boost::algorithm::iequals(rParser.get()[Http::field::expect], "100-continue");
}

} // namespace Game::Leaderboard
