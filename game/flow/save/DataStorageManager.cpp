/*
 * Keeps the saved tables by name and passes saving and loading on to them. FrequencySave adds the
 * time limit, while Attempt and NoteWritten share mIsDiskFailing, so a spell of failing writes
 * gives one error and one notice of its end.
 */
#include "game/flow/save/DataStorageManager.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/save/SavedRecords.h"

namespace Game {

// Counting from construction delays the first periodic save by SaveTimeSpace.
DataStorageManager::DataStorageManager() : LastSaveTime(Time::RealSinceStartup()) {}

void DataStorageManager::AddTable(const std::string& rName, Ptr<IDataStorageTable> rTable) {
    if (!FindSavedRecord(rName))
        throw InvalidOperationError("The table {0} holds no record that the launch recovers.", rName);
    if (mDataTables.ContainsKey(rName))
        return Log::Error("Data table is repeat: {0}.", rName);
    Deref(rTable).SetTableName(rName);
    mDataTables.Add(rName, std::move(rTable));
}

void DataStorageManager::FrequencySave() {
    // Stands before the time check, so the generation advances even in frames that write no table.
    KeyValueStore::Instance().AdvanceGenerations();
    // With a limit of 2 and the last save at 10.0, a call at 12.0 still waits and one at 12.1
    // saves.
    if (Time::RealSinceStartup() - LastSaveTime <= SaveTimeSpace)
        return;
    Save();
    // Reached only when Save has not thrown, so after a failure the next call tries again at once.
    LastSaveTime = Time::RealSinceStartup();
}

void DataStorageManager::Save() {
    for (const auto& [name, table] : mDataTables)
        table->Save();
}

void DataStorageManager::LoadAll() {
    for (const auto& [name, table] : mDataTables)
        table->Load();
}

void DataStorageManager::ForceSave() {
    for (const auto& [name, table] : mDataTables)
        table->ForceSave();
}

void DataStorageManager::ForceSaveByTableName(const std::string& rName) {
    if (const Ptr<IDataStorageTable> table = mDataTables[rName])
        table->ForceSave();
}

void DataStorageManager::Attempt(const std::function<void()>& rSave) {
    try {
        rSave();
    } catch (const IoError& rFailure) {
        // The exchange returns the earlier state, so only the first failure of a spell is logged.
        // Exceptions other than IoError pass through to the caller.
        if (!std::exchange(mIsDiskFailing, true))
            Log::Error("The game cannot be saved for now, and keeps trying. {0}", rFailure.what());
    }
}

void DataStorageManager::NoteWritten() {
    if (std::exchange(mIsDiskFailing, false))
        Log::Warning("The game is being saved again.");
}

void DataStorageManager::KeepGeneration() {
    KeyValueStore::Instance().CompleteDueGeneration();
}

// Initialize clears the tables but not mHasRecovered, so one recovery counts for the whole run.
void DataStorageManager::RequireRecovered() const {
    if (!mHasRecovered)
        throw InvalidOperationError("A saved record is loaded before the launch has recovered the saved game.");
}

std::string DataStorageManager::KeepDamagedStore() {
    try {
        // The path is assigned only when the copy succeeds; later damage in the same run then
        // reports that first copy.
        if (mDamagedCopy.empty())
            mDamagedCopy = KeyValueStore::Instance().CopyAside("damaged");
        return fmt::format("The old save is kept as {0}.", mDamagedCopy.string());
    } catch (const IoError& rFailure) {
        // A full disk must not stop the launch; the game goes on and the next damage tries again.
        return fmt::format("The old save cannot be copied aside: {0}", rFailure.what());
    }
}

} // namespace Game
