#pragma once

#include "game/flow/save/DataTableBase.h"
#include "game/flow/save/RecordLayout.h"

#include <string>
#include <vector>

namespace Game {

/// What a stored text gave.
struct RecordReading {
    /// Null when nothing of the text can be read.
    Ptr<DataTableBase> Record;
    /// Why nothing can be read, as in "is empty".
    std::string Unread;
    /// The values that failed; each has taken its safe value in Record.
    std::vector<FieldFault> Faults;

    bool IsGood() const { return Record && Faults.empty(); }
    /// The record, of the type that was read. Throws NullError when nothing could be read.
    template <class R>
    R& As() const {
        return static_cast<R&>(Deref(Record));
    }
    /// As in "is damaged (Diamond is -5, outside 0 to 2147483647)"; empty for a good one.
    std::string Fault() const;
    /// What failed, a sentence for each, as in "Diamond is -5, outside 0 to 2147483647."
    std::string Sentences() const;
    /// As in "Diamond takes 0"; empty when only the checksum failed.
    std::string Mended() const;
};

/// The object of a stored text whose checksum, if it has one, is noted when it fails: a text written by an earlier
/// release has none. Null, with why in rUnread, when the text holds no JSON object.
Ptr<JsonClass> ParseRecordText(const std::string& rText, FieldReading& rReading, std::string& rUnread);

/// Reads a stored text by the record's layout. A text of none of the record's fields counts as unread.
template <class R>
RecordReading ReadRecordText(const std::string& rText, const RecordPlace& rPlace) {
    RecordReading reading;
    FieldReading fields(rPlace);
    if (const Ptr<JsonClass> object = ParseRecordText(rText, fields, reading.Unread)) {
        auto record = std::make_shared<R>();
        if (ReadFields(fields, *object, R::Layout(), *record) > 0)
            reading.Record = std::move(record);
        else
            reading.Unread = "holds none of its fields";
    }
    reading.Faults = std::move(fields.Faults);
    return reading;
}

/// The text to store: the record's JSON with its checksum as the last member, over all that comes before it.
std::string WriteRecordText(const DataTableBase& rRecord);

} // namespace Game
