#include "tests/support/BrokenFreeList.h"

#include "engine/store/Database.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Orvane::Testing {

void BreakTheFreeList(const std::filesystem::path& rStore) {
    {
        Database store(rStore);
        store.Execute("CREATE TABLE scratch(x)");
        store.Execute("INSERT INTO scratch VALUES(zeroblob(40000))");
        store.Execute("DROP TABLE scratch");
        // The game may have the file open too, and then its log would keep the free pages from the file.
        store.Execute("PRAGMA wal_checkpoint(FULL)");
    }
    std::fstream file(rStore, std::ios::in | std::ios::out | std::ios::binary);
    unsigned char header[100];
    file.read(reinterpret_cast<char*>(header), sizeof(header));
    const std::size_t pageSize = header[16] << 8 | header[17];
    const std::size_t trunk = header[32] << 24 | header[33] << 16 | header[34] << 8 | header[35];
    ASSERT_GT(trunk, 0U) << "the store has free pages";
    file.seekp(static_cast<std::streamoff>((trunk - 1) * pageSize));
    file << std::string(8, '\x7f');
    file.close();
    // Another commit makes a game that has the file open read it again.
    Database(rStore).Execute("PRAGMA user_version = 7");
}

} // namespace Orvane::Testing
