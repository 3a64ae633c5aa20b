#include "game/flow/save/RecordText.h"

#include "core/json/JsonClass.h"
#include "core/json/JsonParser.h"
#include "engine/base/Log.h"

namespace Game {

Ptr<DataTableBase> ReadRecord(const std::string& rText, const Type& rType, std::string_view rTableName) {
    const Ptr<JsonNode> node = JsonParser::Parse(rText);
    if (!std::dynamic_pointer_cast<JsonClass>(node))
        throw FormatError("It is no JSON object.");

    // The JSON reader only logs a value that does not convert and reads it as 0, which would then be saved over it.
    bool hasLostValue = false;
    const Log::Sink watch([&](Log::Level nLevel, std::string_view) { hasLostValue |= nLevel == Log::Level::Error; });
    auto record = node->ToObject(rType).As<Ptr<DataTableBase>>();
    if (hasLostValue)
        throw FormatError("One of its values is of the wrong kind.");

    Deref(record).CheckPlayable(rTableName);
    return record;
}

} // namespace Game
