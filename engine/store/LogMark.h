#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Orvane {

class Database;

/// Ties a write-ahead log to the state of the file that it was written on. Each transaction of a store writes, in a
/// table of its own, a new random mark and the mark of the file's state when its log began; a log found beside the file
/// belongs to it only when the state that it leaves names the file's own. A log of another copy of the file, or an
/// older one put back, would otherwise be played into it, pages of one state over those of another.
struct LogMark {
    /// The mark of the file's state that the log began on.
    std::int64_t Base = 0;
    std::int64_t Self = 0;
    /// Counts the transactions, so that of two states on one log the later is known.
    std::int64_t Serial = 0;

    /// The mark of the next transaction, on a log begun at nBase.
    LogMark Next(std::int64_t nBase) const;
    /// None for a file written before marks were: (0, 0).
    static LogMark Of(Database& rDatabase);
    /// Within a transaction; the table is made where it is missing.
    void Write(Database& rDatabase) const;

    /// Why the log beside the file was not written on it, if it was not; none too when there is no log. It is judged
    /// on copies in rScratch, so that neither file changes; with a fault, rScratch is left holding what the file and
    /// the log make together.
    static std::optional<std::string> FaultOfLog(const std::filesystem::path& rFile,
                                                 const std::filesystem::path& rScratch);
};

} // namespace Orvane
