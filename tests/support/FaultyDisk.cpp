/*
 * Puts a copy of SQLite's default VFS in front of the real one and makes it the default. Files
 * opened through it get a method table whose write, truncate and sync first ask one shared fault
 * counter, so a database and its journal count together. Other file operations go straight to the
 * real methods.
 */
#include "tests/support/FaultyDisk.h"

#include <sqlite3.h>

#include <limits>
#include <map>
#include <utility>

namespace Orvane::Testing {
namespace {

struct Fault {
    int WritesBefore = 0;
    int WritesFailing = 0;
    bool HasStruck = false;
};

/// A file's operations with the writing ones replaced.
struct Methods : sqlite3_io_methods {
    const sqlite3_io_methods* Real;
};

// SQLite's callbacks carry no context, and a database may be closed after the disk has gone.
Fault gFault;
sqlite3_vfs* gRealDisk = nullptr;
sqlite3_vfs gFaultyDisk;
// Open files point at these tables. A map does not move its entries when others are added, and
// this one outlives the FaultyDisk, so a database closed late still finds its table.
std::map<const sqlite3_io_methods*, Methods> gMethods;

bool WriteFails() {
    // After FailOnly(3) the counters are 2 and 1: two calls pass, the third fails and uses up the
    // 1, and later calls stop at the first test.
    if (gFault.WritesFailing == 0 || gFault.WritesBefore-- > 0)
        return false;
    --gFault.WritesFailing;
    return gFault.HasStruck = true;
}

const sqlite3_io_methods& Real(const sqlite3_file* rFile) {
    return *static_cast<const Methods*>(rFile->pMethods)->Real;
}

int Write(sqlite3_file* rFile, const void* rBytes, int nCount, sqlite3_int64 nOffset) {
    if (!WriteFails())
        return Real(rFile).xWrite(rFile, rBytes, nCount, nOffset);
    Real(rFile).xWrite(rFile, rBytes, nCount / 2, nOffset);
    return SQLITE_FULL;
}

int Truncate(sqlite3_file* rFile, sqlite3_int64 nSize) {
    return WriteFails() ? SQLITE_IOERR_TRUNCATE : Real(rFile).xTruncate(rFile, nSize);
}

/// No test cuts the power, so none has to wait for the real disk.
int Sync(sqlite3_file*, int) {
    return WriteFails() ? SQLITE_IOERR_FSYNC : SQLITE_OK;
}

int Open(sqlite3_vfs*, const char* rName, sqlite3_file* rFile, int nFlags, int* rFlagsUsed) {
    const int result = gRealDisk->xOpen(gRealDisk, rName, rFile, nFlags, rFlagsUsed);
    // A failed open can leave no methods, and then there is nothing to replace.
    if (const sqlite3_io_methods* real = rFile->pMethods) {
        Methods& methods = gMethods[real] = {*real, real};
        methods.xWrite = &Write;
        methods.xTruncate = &Truncate;
        methods.xSync = &Sync;
        rFile->pMethods = &methods;
    }
    return result;
}

} // namespace

FaultyDisk::FaultyDisk() {
    gRealDisk = sqlite3_vfs_find(nullptr);
    gFaultyDisk = *gRealDisk;
    gFaultyDisk.zName = "faulty";
    gFaultyDisk.xOpen = &Open;
    sqlite3_vfs_register(&gFaultyDisk, true);
}

FaultyDisk::~FaultyDisk() {
    // Databases that are still open keep the replaced methods, so the fault is cleared first.
    Mend();
    sqlite3_vfs_unregister(&gFaultyDisk);
    sqlite3_vfs_register(gRealDisk, true);
}

void FaultyDisk::FailOnly(int nWrite) {
    gFault = {nWrite - 1, 1};
}

void FaultyDisk::FailFrom(int nWrite) {
    gFault = {nWrite - 1, std::numeric_limits<int>::max()};
}

bool FaultyDisk::Mend() {
    return std::exchange(gFault, {}).HasStruck;
}

} // namespace Orvane::Testing
