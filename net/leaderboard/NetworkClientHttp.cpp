/*
 * Runs each HTTP exchange as a coroutine that looks at its transfer once a frame. Post renames
 * members, logs the text with identifiers masked and sends it, while Get goes straight to the
 * shared WebRequest_Async. That routine either stores the parsed reply in the loader or marks the
 * loader as failed. The coroutines hold the loader and a copy of the time-out, not the client, so
 * a client can be replaced while its exchange is still running.
 */
#include "net/leaderboard/NetworkClientHttp.h"

#include "core/json/JsonArray.h"
#include "core/json/JsonClass.h"
#include "core/json/JsonParser.h"
#include "engine/base/Log.h"
#include "engine/http/HttpTransfer.h"

namespace Game::Net {
namespace {

using namespace Orvane;
using namespace Orvane::Core;
using LoaderRequest = NetworkClientHttp::LoaderRequest;

constexpr const char* ContentType = "content/text;encoding=utf-8";
constexpr long FirstSuccessStatus = 200;
constexpr long LastSuccessStatus = 299;

// Builds new objects and arrays and shares the leaves, so the caller's tree keeps its names. The
// recursion reaches every depth: {"param":{"rank":1}} becomes {"params":{"rank":1}}, and a "param"
// further down would be renamed too.
Ptr<JsonNode> WithWireNames(const Ptr<JsonNode>& rNode) {
    if (const auto object = std::dynamic_pointer_cast<JsonClass>(rNode)) {
        const auto copy = std::make_shared<JsonClass>();
        for (const auto& [name, member] : *object)
            copy->Set(name == "param" ? "params" : name, WithWireNames(member));
        return copy;
    }
    if (const auto array = std::dynamic_pointer_cast<JsonArray>(rNode)) {
        const auto copy = std::make_shared<JsonArray>();
        for (const Ptr<JsonNode>& element : *array)
            copy->Add(WithWireNames(element));
        return copy;
    }
    return rNode;
}

/// The length of the quoted or bare value that the text starts with.
std::size_t ValueLength(std::string_view rText) {
    // A bare value ends before a comma or a closing bracket, so 12,"a":1 gives 2. Without one, the
    // search returns npos and the minimum takes the whole text.
    if (!rText.starts_with('"'))
        return std::min(rText.find_first_of(",}]"), rText.size());
    std::size_t end = 1;
    // A backslash skips the character after it, so an escaped quote does not end the value. For
    // "a\"b" the index goes 1, 2, 4, 5 and stops at the closing quote, which gives a length of 6.
    while (end < rText.size() && rText[end] != '"')
        end += rText[end] == '\\' ? 2 : 1;
    // Text cut off right after a backslash pushes the index past the end, hence the cap.
    return std::min(end + 1, rText.size());
}

/// Whoever knows a player's identifier can post as that player, so it stays out of the log. This works on the text,
/// since a reply that cannot be parsed is logged too.
std::string MaskUserIds(std::string_view rText) {
    constexpr std::string_view Key = "\"uId\"";
    std::string masked;
    // The count may be npos when a search finds nothing; then all that is left is kept and the
    // text becomes empty, which ends the loop.
    const auto keep = [&](std::size_t nCount) {
        masked += rText.substr(0, nCount);
        rText.remove_prefix(std::min(nCount, rText.size()));
    };
    for (std::size_t key = rText.find(Key); key != rText.npos; key = rText.find(Key)) {
        keep(key + Key.size());
        keep(rText.find_first_not_of(" \t\r\n"));
        // Without a colon the match is a value, not a member's name, so it stays and the search
        // goes on behind it.
        if (!rText.starts_with(':'))
            continue;
        keep(rText.find_first_not_of(": \t\r\n"));
        // The value is dropped unseen and stars take its place: {"uId":"ab","rank":3} is logged as
        // {"uId":"***","rank":3}.
        rText.remove_prefix(ValueLength(rText));
        masked += "\"***\"";
    }
    keep(rText.size());
    return masked;
}

bool IsSuccess(const HttpTransfer& rTransfer) {
    const long status = rTransfer.ResponseCode();
    return !rTransfer.IsNetworkError() && status >= FirstSuccessStatus && status <= LastSuccessStatus;
}

Routine WebRequest_Async(Ptr<LoaderRequest> rLoader, HttpRequest rRequest, int nTimeOut) {
    rRequest.Url = rLoader->Uri;
    rRequest.TimeOut = static_cast<float>(nTimeOut);
    rRequest.LargestReply = NetworkClientHttp::LargestReply;
    const Ptr<HttpTransfer> transfer = HttpTransfer::Send(std::move(rRequest));
    while (!transfer->IsDone())
        co_await Wait::NextFrame();

    if (IsSuccess(*transfer)) {
        // A 2xx reply that is no JSON leaves Result null while IsError stays false, so a caller
        // that needs data has to check Result.
        rLoader->Result = NetworkClientHttp::ReadReply(transfer->Text());
    } else {
        rLoader->IsError = true;
        rLoader->ErrorCode = transfer->ResponseCode();
    }
}

Routine Post_Async(Ptr<LoaderRequest> rLoader, int nTimeOut) {
    // Renaming comes before logging, so the log shows the names that are sent. Only the log is
    // masked; the body carries the full text.
    const std::string text = Deref(WithWireNames(rLoader->Request)).ToString();
    Log::Info("--- Post: {0}", MaskUserIds(text));
    HttpRequest request{.Method = HttpRequest::Verb::Post, .Body = ToBytes(text)};
    request.Headers.emplace_back("Content-Type", ContentType);
    Routine exchange = WebRequest_Async(rLoader, std::move(request), nTimeOut);
    co_await exchange;
}

Routine Get_Async(Ptr<LoaderRequest> rLoader, int nTimeOut) {
    return WebRequest_Async(std::move(rLoader), {}, nTimeOut);
}

} // namespace

Ptr<LoaderRequest> NetworkClientHttp::Post(std::string rUri, JsonPtr rJsonNode) const {
    const auto loader = std::make_shared<LoaderRequest>();
    loader->Uri = std::move(rUri);
    loader->Request = std::move(rJsonNode);
    return loader->Start(Post_Async(loader, mTimeOut));
}

Ptr<LoaderRequest> NetworkClientHttp::Get(std::string rUri) const {
    const auto loader = std::make_shared<LoaderRequest>();
    loader->Uri = std::move(rUri);
    return loader->Start(Get_Async(loader, mTimeOut));
}

Ptr<JsonNode> NetworkClientHttp::ReadReply(std::string_view rText) {
    Log::Info("--- Received: {0}", MaskUserIds(rText));
    try {
        return JsonParser::Parse(rText);
    } catch (const FormatError& rError) {
        Log::Warning("The reply is not JSON: {0}", rError.what());
        return nullptr;
    }
}

} // namespace Game::Net
