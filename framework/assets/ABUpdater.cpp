/*
 * Keeps up to three version tables and fills the loader's table from two of them. Initialize reads
 * the shipped table, checks it and has GenerateCombineVersion merge it with the downloaded one
 * into ABLoaderVersion. UpdateResource_Sync reads the server's table, lets EntriesToFetch choose,
 * and runs Fetch for one bundle at a time, which records it in the downloaded table. The update
 * leaves the loader's table as it is; GenerateCombineVersion rebuilds it from the tables of that
 * moment. ABPlatform must be initialized before either, and its server address loaded before an
 * update.
 */
#include "framework/assets/ABUpdater.h"

#include "core/async/WebRequestAssist.h"
#include "core/util/UtilTool.h"
#include "engine/base/Log.h"
#include "framework/app/GameLoading.h"
#include "framework/assets/ABLoaderVersion.h"
#include "framework/assets/ABPlatform.h"

#include <filesystem>

namespace Orvane::Framework {
namespace {

using namespace Core;

constexpr const char* LoadingTip = "Game loading...";
constexpr float DigestInterval = 1.0f;
constexpr float TableInterval = 0.2f;

const ABVersion::Table& EntriesOf(const Ptr<ABVersion>& rVersion) {
    return Deref(Deref(rVersion).Entries);
}

Ptr<ABVersion> Require(const std::optional<ABVersion::LoaderRequest>& rRequest, const std::string& rUrl) {
    if (!rRequest)
        throw IoError("The version table {0} is missing or empty.", rUrl);
    return rRequest->Version;
}

/// A table that reads but is damaged would send a bundle to a name that no load asks for.
void RequireWhole(const ABVersion& rVersion, const std::string& rUrl) {
    if (!rVersion.Entries)
        throw FormatError("The version table {0} holds no table.", rUrl);
    for (const auto& [key, entry] : *rVersion.Entries) {
        if (!entry || !entry->D)
            throw FormatError("The version table {0} lacks the entry of {1}, or its dependencies.", rUrl, key);
        // Later code goes by N while the table goes by key. With both equal, no shipped name
        // reaches AddEntry twice; "a.ab" holding the N "b.ab" beside a real "b.ab" would make it
        // throw.
        if (entry->N != key)
            throw FormatError("The version table {0} lists {1} under the name {2}.", rUrl, entry->N, key);
        for (const std::string& dependency : *entry->D)
            if (!rVersion.Entries->ContainsKey(dependency))
                throw FormatError("The version table {0} lets {1} depend on {2}, which it does not list.", rUrl, key,
                                  dependency);
    }
}

/// The name comes from a server and becomes a path, which must not lead out of the bundle folder.
void RequireSafeName(const std::string& rName) {
    // The name is appended to the folder as text. "game/sound.ab" passes; "/sound.ab" and
    // "../sound.ab" do not, nor does "a..b", as two dots are refused anywhere.
    if (rName.empty() || std::filesystem::path(rName).has_root_path() || rName.find("..") != std::string::npos)
        throw FormatError("The bundle name '{0}' is refused.", rName);
}

} // namespace

Task<> ABUpdater::Initialize() {
    const ABPlatform& platform = ABPlatform::Instance();
    GameLoading::Instance().StartLoading(DigestInterval, LoadingTip);
    const std::string digestUrl = platform.GetStreamingUrl_CurPlatform(ABVersion::ABVersion_File_MD5);
    mStreamingMD5 = (co_await WWWAssist::LoadFile(digestUrl))->Text;
    Log::Info("--- Streaming MD5: {0}", mStreamingMD5);

    GameLoading::Instance().StartLoading(TableInterval, LoadingTip);
    const std::string tableUrl = platform.GetStreamingUrl_CurPlatform(ABVersion::ABVersion_File_Bin);
    mStreamingVersion = Require(co_await ABVersion::Load(tableUrl), tableUrl);
    // Has to come before the merge, which dereferences every entry and its dependency list.
    RequireWhole(*mStreamingVersion, tableUrl);
    GenerateCombineVersion();
    GameLoading::Instance().Hide();
}

void ABUpdater::GenerateCombineVersion() const {
    ABLoaderVersion& loaderTable = ABLoaderVersion::Instance();
    // Starts from an empty table, since a second run would otherwise add names that are there and
    // throw.
    loaderTable.Initialize();
    for (const auto& [key, entry] : EntriesOf(mStreamingVersion)) {
        const ABVersionEntry& shipped = Deref(entry);
        const Ptr<ABVersionEntry> downloaded = mPersistentVersion ? mPersistentVersion->GetEntry(shipped.N) : nullptr;
        // A tie goes to the shipped file: with 3 shipped, a downloaded 4 is taken from Persistent,
        // a downloaded 3 is not.
        if (downloaded && downloaded->V > shipped.V)
            loaderTable.AddEntry(LoaderSpace::Persistent, *downloaded);
        else
            loaderTable.AddEntry(LoaderSpace::Streaming, shipped);
    }
    if (!mPersistentVersion)
        return;
    // Adds the bundles that the shipped table lacks; the first loop has entered the others.
    // Entries are not tested for null here, as Fetch puts in only new copies.
    for (const auto& [name, entry] : EntriesOf(mPersistentVersion))
        if (!mStreamingVersion->GetEntry(name))
            loaderTable.AddEntry(LoaderSpace::Persistent, *entry);
}

Task<> ABUpdater::UpdateResource_Sync() {
    const ABPlatform& platform = ABPlatform::Instance();
    GameLoading::Instance().StartLoading("游戏初始化阶段，开始下载更新的资源...");
    const std::string tableUrl = platform.GetServerUrl_CurPlatform(ABVersion::ABVersion_File_Bin);
    mServerVersion = Require(co_await ABVersion::Download(tableUrl), tableUrl);

    // Judges the whole server table before the first download, so a refused name stops the update
    // with no bundle written.
    const std::vector<Ptr<ABVersionEntry>> entries = EntriesToFetch();
    if (!mPersistentVersion) {
        mPersistentVersion = std::make_shared<ABVersion>();
        mPersistentVersion->Entries.emplace();
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        GameLoading::Instance().SetTips(
            fmt::format("游戏初始化阶段，开始下载更新的资源[{0}/{1}]...", index + 1, entries.size()));
        co_await Fetch(entries[index]);
    }

    const std::string digestPath = platform.GetPersistentFile_CurPlatform(ABVersion::ABVersion_File_MD5);
    UtilTool::WriteAllText(digestPath, mServerMD5);
    Log::Info("--- Save md5: {0}", digestPath);
    GameLoading::Instance().Hide();
}

std::vector<Ptr<ABVersionEntry>> ABUpdater::EntriesToFetch() const {
    std::vector<Ptr<ABVersionEntry>> entries;
    for (const auto& [key, entry] : EntriesOf(mServerVersion)) {
        RequireSafeName(Deref(entry).N);
        // GenerateCombineVersion would later throw on such an entry, when AddEntry asks for its
        // dependencies.
        if (!entry->D)
            throw FormatError("The bundle {0} has no dependency list.", entry->N);
        const Ptr<ABVersionEntry> downloaded = mPersistentVersion ? mPersistentVersion->GetEntry(entry->N) : nullptr;
        // Measured against the downloaded table, not the shipped one: with 2 downloaded, a server
        // 3 is fetched and a server 2 is not.
        if (!downloaded || downloaded->V < entry->V)
            entries.push_back(entry);
    }
    return entries;
}

Task<> ABUpdater::Fetch(Ptr<ABVersionEntry> rEntry) {
    const ABPlatform& platform = ABPlatform::Instance();
    const auto showProgress = [](float fProgress) { GameLoading::Instance().SetLoadingProgress(fProgress); };
    const auto download = WebRequestAssist::DownloadFile(platform.GetServerUrl_CurPlatform(rEntry->N), showProgress);
    const Ptr<WebRequestAssist::LoaderRequest> file = co_await download;
    if (!file->IsDone)
        throw IoError("The bundle {0} could not be downloaded: {1}", rEntry->N, file->ErrorText);
    if (std::ssize(file->Bytes) != rEntry->S)
        throw IoError("The bundle {0} came with {1} bytes instead of {2}.", rEntry->N, file->Bytes.size(), rEntry->S);

    const std::string bundlePath = platform.GetPersistentFile_CurPlatform(rEntry->N);
    // The file goes before the table; the other way round, a failed write would leave a table that
    // lists a bundle without its file.
    UtilTool::WriteAllBytes(bundlePath, file->Bytes);
    Log::Info("--- Save ab: {0}", bundlePath);

    // Saved after every bundle, so that an interrupted update keeps what it has fetched.
    const std::string tablePath = platform.GetPersistentFile_CurPlatform(ABVersion::ABVersion_File_Bin);
    // Set, because an older version may be listed and Add throws for a name that is there. The
    // copy keeps the two tables from sharing an entry.
    mPersistentVersion->Entries->Set(rEntry->N, std::make_shared<ABVersionEntry>(*rEntry));
    mPersistentVersion->Save(tablePath);
    Log::Info("--- Save version: {0}", tablePath);
}

} // namespace Orvane::Framework
