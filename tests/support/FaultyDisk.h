#pragma once

namespace Orvane::Testing {

/// Stands between SQLite and the disk for the databases that are opened while it lives. A write is anything that
/// changes a file or makes it durable. One that fails has stored the first half of its bytes.
class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    /// Counted from 1 and from now.
    void FailOnly(int nWrite);
    void FailFrom(int nWrite);
    /// Lets every write through again, and tells whether any has failed since the fault was set.
    bool Mend();
};

} // namespace Orvane::Testing
