#pragma once

#include "core/TSingleton.h"
#include "core/collections/Dict.h"
#include "game/flow/save/TDataStorageTable.h"

#include <filesystem>
#include <functional>
#include <utility>

namespace Game {

/// Owns the saved tables and writes the dirty ones from time to time.
class DataStorageManager : public TSingleton<DataStorageManager> {
public:
    /// Forgets every table.
    void Initialize() { mDataTables.Clear(); }

    /// A name that is taken is logged, and the table stays unnamed and unregistered. A name of no record that the
    /// launch recovers throws InvalidOperationError.
    void AddTable(const std::string& rName, Ptr<IDataStorageTable> rTable);

    template <class T>
    Ptr<TDataStorageTable<T>> AddTable(const std::string& rName, bool bAllowLoad) {
        auto table = std::make_shared<TDataStorageTable<T>>();
        AddTable(rName, table);
        if (bAllowLoad)
            table->Load();
        return table;
    }

    /// Called every frame: writes the dirty tables once more than SaveTimeSpace has passed, and carries the store's
    /// next generation a step further.
    void FrequencySave();
    /// Writes the dirty tables now.
    void Save();
    void LoadAll();
    void ForceSave();
    void ForceSaveByTableName(const std::string& rName);

    /// Runs a save. A failing disk must not stop the game, and is logged only once until a write succeeds again.
    void Attempt(const std::function<void()>& rSave);
    /// Called by a table whose write has succeeded.
    void NoteWritten();

    /// Completes a generation of the store that is due or under way now, for a pause or the quit.
    void KeepGeneration();

    /// Called by the launch's recovery of the saved game, which must come before any record is loaded.
    void NoteRecovered() { mHasRecovered = true; }
    bool HasRecovered() const { return mHasRecovered; }
    /// Throws InvalidOperationError when the saved game has not been recovered yet.
    void RequireRecovered() const;
    /// Copies the whole store aside, once in a run, and tells in a sentence where it is, or why it cannot be. A copy
    /// that fails does not stop the caller, and the next call tries again.
    std::string KeepDamagedStore();

    /// What the player is to be told of the saved game's recovery, in a sentence; empty for nothing.
    void SetNotice(std::string rNotice) { mNotice = std::move(rNotice); }
    /// Gives it once.
    std::string TakeNotice() { return std::exchange(mNotice, {}); }

    /// Both in real seconds.
    double SaveTimeSpace = 2;
    double LastSaveTime;

private:
    friend TSingleton;
    DataStorageManager();

    Dict<std::string, Ptr<IDataStorageTable>> mDataTables;
    std::filesystem::path mDamagedCopy;
    bool mIsDiskFailing = false;
    bool mHasRecovered = false;
    std::string mNotice;
};

} // namespace Game
