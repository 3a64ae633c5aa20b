/*
 * Reads the key and value pairs of a store from a scratch copy, so that opening and checking it
 * leave the original folder alone.
 */
#include "tests/support/StoredTexts.h"

#include "engine/store/Database.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace Orvane::Testing {

Texts StoredTexts(const std::filesystem::path& rFolder) {
    const TempFolder scratch;
    // The files beside the database come along, so changes still in its log are read too.
    copy(rFolder, scratch.Path());
    Database store(scratch / KeyValueStore::FileName);
    EXPECT_EQ(store.Execute("PRAGMA integrity_check").at(0).at(0), "ok");
    Texts texts;
    // A store without any table gives no texts, where a query of kv would fail.
    if (!store.Execute("SELECT name FROM sqlite_schema").empty())
        for (const Database::Row& row : store.Execute("SELECT key, value FROM kv"))
            texts[row[0]] = row[1];
    return texts;
}

} // namespace Orvane::Testing
