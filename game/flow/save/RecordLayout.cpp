/*
 * Collects what a reading finds wrong and words it for the log. Rules name a field through the
 * reading's prefix, and the helpers here cut long values before they are noted.
 */
#include "game/flow/save/RecordLayout.h"

namespace Game {
namespace {

/// Enough to tell a value in the log; a name of megabytes must not flood it.
constexpr std::size_t LongestShown = 40;

} // namespace

std::string FieldFault::Describe() const {
    // Empty means missing, which is why Quoted and Shown turn an empty value into a pair of
    // quotes.
    if (Found.empty())
        return fmt::format("{0} is missing", Field);
    return fmt::format("{0} is {1}, {2}", Field, Found, Why);
}

void FieldReading::Note(std::string rField, std::string rFound, std::string rWhy, std::string rMended) {
    Faults.push_back({std::move(rField), std::move(rFound), std::move(rWhy), std::move(rMended)});
}

void FieldReading::Inside(const std::string& rPart, const std::function<void()>& rRead) {
    // The part's name is already a full path, so it replaces the prefix: inside TechList[2], the
    // path of Level is TechList[2].Level. The outer prefix is put back for the fields that follow.
    const std::string outer = std::exchange(mPrefix, rPart + ".");
    rRead();
    mPrefix = outer;
}

void NoteRepeated(FieldReading& rReading, const JsonClass& rObject, std::string_view rMap) {
    for (const std::string& name : rObject.RepeatedNames()) {
        const std::string field = rMap.empty() ? rReading.Path(name) : fmt::format("{0}[{1}]", rMap, Shortened(name));
        rReading.Note(field, "given twice", "which the game never writes", fmt::format("the first {0} is kept", field));
    }
}

std::string Shortened(std::string_view rText) {
    if (rText.size() <= LongestShown)
        return std::string(rText);
    return fmt::format("{0}... ({1} bytes)", rText.substr(0, LongestShown), rText.size());
}

std::string Quoted(std::string_view rText) {
    if (rText.size() <= LongestShown)
        return fmt::format("\"{0}\"", rText);
    return fmt::format("\"{0}...\" ({1} bytes)", rText.substr(0, LongestShown), rText.size());
}

std::string Shown(const JsonNode& rNode) {
    if (dynamic_cast<const JsonClass*>(&rNode))
        return "an object";
    if (dynamic_cast<const JsonArray*>(&rNode))
        return "a list";
    const auto* scalar = dynamic_cast<const JsonData*>(&rNode);
    if (scalar && scalar->IsNull())
        return "null";
    return rNode.Value().empty() ? "\"\"" : Shortened(rNode.Value());
}

} // namespace Game
