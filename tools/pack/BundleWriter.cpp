/*
 * Writes bundles as zip files into one folder and skips those whose sources have not changed. Each
 * bundle carries a manifest with a digest of its inputs; a later run compares that digest with a
 * new one to decide whether the job must run. `Write` is a `WriteAll` of a single job, and
 * `WriteAll` spreads the due jobs over threads, then opens every bundle of the batch into
 * `mBundles`. `FindAsset` and `RemoveStale` go by that map, so the former sees only what has been
 * written so far, and the latter must come after the last write.
 */
#include "tools/pack/BundleWriter.h"

#include "engine/assets/BundleFile.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/DataCodec.h"
#include "engine/platform/Files.h"
#include "engine/platform/Md5.h"

#include <atomic>
#include <future>

namespace Orvane::Pack {
namespace {

namespace fs = std::filesystem;

/// Raise it when unchanged sources should give other bundles: a new format, rasterizer or synthesizer.
constexpr int Revision = 2;

// With the dependencies "b.ab" and "a.ab" and the inputs "x", the digested text is
// "2|a.ab,b.ab|x": the set sorts the names, so the order of adding them makes no difference. Only
// the names of the dependencies count, not their contents.
std::string DigestOf(const BundleWriter::Job& rJob) {
    return Md5Text(AsBytes(fmt::format("{0}|{1}|{2}", Revision, fmt::join(rJob.Dependencies, ","), rJob.Inputs)));
}

// Starts one thread for each core but no more than there are items: 3 items on 8 cores take 3
// threads. The number of cores may be reported as 0, which counts as 1.
void ForEachInParallel(std::size_t nCount, const std::function<void(std::size_t)>& rWork) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min<std::size_t>(nCount, std::max(1u, std::thread::hardware_concurrency())))
        workers.push_back(std::async(std::launch::async, [&] {
            // The atomic counter hands each index to one worker, so a slow item does not hold up
            // the others.
            for (std::size_t index = next++; index < nCount; index = next++)
                rWork(index);
        }));
    for (std::future<void>& worker : workers)
        worker.get();
}

} // namespace

ZipFile::Entry MakeEntry(const std::string& rName, std::string_view rEnding, Bytes rContent) {
    return {rName + std::string(rEnding), std::move(rContent)};
}

ZipFile::Entry MakeEntry(const std::string& rName, std::string_view rEnding, const DataNode& rTree) {
    return MakeEntry(rName, rEnding, DataCodec::Encode(rTree));
}

BundleWriter::BundleWriter(fs::path rFolder) : mFolder(std::move(rFolder)) {
    Files::CreateFolder(mFolder);
}

void BundleWriter::Write(const std::string& rName, const Entries& rEntries,
                         const std::set<std::string>& rDependencies) {
    // The entries can be captured by reference because `WriteAll` has finished with the job before
    // this method returns.
    Job job{rName, "", [&rEntries] { return rEntries; }, rDependencies};
    for (const ZipFile::Entry& entry : rEntries)
        job.Inputs += entry.Name + Md5Text(entry.Content);
    WriteAll({job});
}

void BundleWriter::WriteAll(const std::vector<Job>& rJobs) {
    std::set<std::string> names;
    std::vector<const Job*> due;
    for (const Job& job : rJobs) {
        // Looks for the name both among earlier bundles and in this batch. The whole batch is
        // checked before a job runs, so a clash leaves its files untouched, and no two threads
        // write the same file.
        if (mBundles.contains(job.Name) || !names.insert(job.Name).second)
            throw ContentError({job.Name}, "two sources make this bundle; names must differ in more than case");
        if (!IsCurrent(job))
            due.push_back(&job);
    }
    ForEachInParallel(due.size(), [&](std::size_t nIndex) { Run(*due[nIndex]); });
    mRewrittenCount += static_cast<int>(due.size());
    // Unchanged bundles are opened too, since later steps look up assets in them and `RemoveStale`
    // keeps only what is listed here.
    for (const Job& job : rJobs)
        mBundles[job.Name] = BundleFile::Open(mFolder / job.Name);
}

bool BundleWriter::IsCurrent(const Job& rJob) const {
    try {
        return BundleFile(mFolder / rJob.Name).Manifest().SourceDigest == DigestOf(rJob);
    } catch (const ContentError&) {
        return false; // Missing or damaged.
    }
}

void BundleWriter::Run(const Job& rJob) const {
    // The digest stored here is the one that `IsCurrent` reads on the next run.
    const BundleManifest manifest{rJob.Name, DigestOf(rJob), {rJob.Dependencies.begin(), rJob.Dependencies.end()}};
    Entries entries = rJob.Make();
    entries.push_back(MakeEntry("", BundleFormat::ManifestEntry, manifest.ToNode()));
    Files::WriteBytes(mFolder / rJob.Name, ZipFile::Compress(entries));
}

void BundleWriter::RemoveStale() const {
    // The files are gathered first, because deleting them during the walk could upset the
    // directory iterator.
    std::vector<fs::path> stale;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(mFolder))
        if (file.path().extension() == ".ab" && !mBundles.contains(file.path().lexically_relative(mFolder)))
            stale.push_back(file);
    for (const fs::path& file : stale)
        fs::remove(file);
}

Ptr<Asset> BundleWriter::FindAsset(const AssetQuery& rQuery, std::set<std::string>& rDependencies) const {
    // What the found asset needs in turn is its own bundle's business.
    const AssetFinder indirect = [this](const AssetQuery& rInner) {
        std::set<std::string> ignored;
        return FindAsset(rInner, ignored);
    };
    // Goes through the bundles in the order of their names, and the first that has the asset wins.
    // When none has it, `rDependencies` stays as it was.
    for (const auto& [name, file] : mBundles) {
        if (Ptr<Asset> asset = file->Find(rQuery, indirect)) {
            rDependencies.insert(name);
            return asset;
        }
    }
    return nullptr;
}

} // namespace Orvane::Pack
