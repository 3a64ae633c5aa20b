/*
 * Fills the loader's table with one entry per bundle, its path worked out once on entry, and walks
 * the dependency lists kept there.
 */
#include "framework/assets/ABLoaderVersion.h"

#include "framework/assets/ABPlatform.h"
#include "framework/assets/ABVersionEntry.h"

#include <set>

namespace Orvane::Framework {

void ABLoaderVersion::AddEntry(LoaderSpace nLoaderSpace, const ABVersionEntry& rAVEntry) {
    const std::string& name = rAVEntry.Name();
    const ABLoadEntry entry{name, GetABPath_With_Space(nLoaderSpace, name), rAVEntry.Dependencies()};
    Deref(Entries).Add(name, std::make_shared<ABLoadEntry>(entry));
}

std::string ABLoaderVersion::GetABPath_With_Space(LoaderSpace nLoaderSpace, const std::string& rABName) const {
    const ABPlatform& platform = ABPlatform::Instance();
    return nLoaderSpace == LoaderSpace::Persistent ? platform.GetPersistentFile_CurPlatform(rABName)
                                                   : platform.GetStreamingFile_CurPlatform(rABName);
}

// The start name is not put in reached, so it turns up there only when a bundle on the way lists
// it: a needs b and b needs a gives {b, a} and true. A name is queued only on its first insert,
// which ends the walk on a cycle, and a name without an entry is passed over.
bool ABLoaderVersion::DependsOnItself(const std::string& rABName) const {
    std::set<std::string> reached;
    std::vector toVisit{rABName};
    while (!toVisit.empty()) {
        const Ptr<ABLoadEntry> entry = Deref(Entries)[toVisit.back()];
        toVisit.pop_back();
        if (entry)
            std::ranges::copy_if(entry->ABDependNames, std::back_inserter(toVisit),
                                 [&](const std::string& rName) { return reached.insert(rName).second; });
    }
    return reached.contains(rABName);
}

} // namespace Orvane::Framework
