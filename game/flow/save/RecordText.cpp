#include "game/flow/save/RecordText.h"

#include "core/json/JsonParser.h"
#include "core/json/JsonSalvage.h"
#include "engine/platform/Md5.h"

#include <fmt/ranges.h>

namespace Game {
namespace {

/// The checksum closes the text, so that all before it is the record exactly as the writer wrote it, and a reader
/// that does not know it skips it as a member of no field.
constexpr std::string_view ChecksumOpening = ",\"Checksum\":\"";
constexpr std::string_view Closing = "\"}";
constexpr std::size_t ChecksumLength = 32;
constexpr std::string_view ChecksumKey = "Checksum";

std::string ChecksumOf(std::string_view rRecord) {
    return Md5Text(AsBytes(rRecord));
}

/// Notes the checksum of a text that has one and does not match it.
void CheckSum(const std::string& rText, const JsonClass& rObject, FieldReading& rReading) {
    if (!rObject.ContainsKey(std::string(ChecksumKey)))
        return;
    const std::size_t at = rText.rfind(ChecksumOpening);
    const bool isInPlace =
        at != std::string::npos && rText.size() == at + ChecksumOpening.size() + ChecksumLength + Closing.size();
    const std::string sum = isInPlace ? rText.substr(at + ChecksumOpening.size(), ChecksumLength) : "";
    if (!isInPlace || ChecksumOf(rText.substr(0, at) + "}") != sum)
        rReading.Note(std::string(ChecksumKey), Shown(Deref(rObject.Get(std::string(ChecksumKey)))),
                      "which does not match the rest of the record", "it gets a new checksum");
}

/// What can be read of a text that does not parse, with a note of where it broke: the record's description then
/// checks each member that was read, and mends those that were lost.
Ptr<JsonClass> Salvage(const std::string& rText, FieldReading& rReading) {
    JsonSalvage salvage = SalvageJsonObject(rText);
    if (!salvage.Object)
        return nullptr;
    // A text cut short reads whole up to where it ends.
    const std::string where =
        salvage.Breaks.empty() ? "cut short" : fmt::format("broken at byte {0}", salvage.Breaks.front());
    rReading.Note("Its text", where, "where it no longer parses", "what is whole of its text is read member by member");
    return salvage.Object;
}

} // namespace

std::string RecordReading::Fault() const {
    if (!Unread.empty())
        return Unread;
    std::vector<std::string> faults;
    for (const FieldFault& fault : Faults)
        faults.push_back(fault.Describe());
    return faults.empty() ? "" : fmt::format("is damaged ({0})", fmt::join(faults, "; "));
}

std::string RecordReading::Sentences() const {
    if (!Unread.empty())
        return fmt::format("It {0}.", Unread);
    std::vector<std::string> faults;
    for (const FieldFault& fault : Faults)
        faults.push_back(fault.Describe() + ".");
    return fmt::format("{0}", fmt::join(faults, " "));
}

std::string RecordReading::Mended() const {
    std::vector<std::string> mended;
    for (const FieldFault& fault : Faults)
        if (fault.Field != ChecksumKey)
            mended.push_back(fault.Mended);
    return fmt::format("{0}", fmt::join(mended, ", "));
}

Ptr<JsonClass> ParseRecordText(const std::string& rText, FieldReading& rReading, std::string& rUnread) {
    if (rText.empty()) {
        rUnread = "is empty";
        return nullptr;
    }
    try {
        auto object = std::dynamic_pointer_cast<JsonClass>(JsonParser::ParseStrict(rText));
        if (!object)
            throw FormatError("It is no JSON object.");
        CheckSum(rText, *object, rReading);
        return object;
    } catch (const FormatError& rFailure) {
        if (Ptr<JsonClass> object = Salvage(rText, rReading))
            return object;
        rUnread = fmt::format("is damaged ({0})", rFailure.what());
        return nullptr;
    }
}

std::string WriteRecordText(const DataTableBase& rRecord) {
    std::string text = JsonParser::ToJsonNode(rRecord)->ToString();
    const std::string sum = ChecksumOf(text);
    text.pop_back();
    return fmt::format("{0}{1}{2}{3}", text, ChecksumOpening, sum, Closing);
}

} // namespace Game
