#pragma once

#include "core/TSingleton.h"
#include "core/collections/Dict.h"
#include "framework/assets/ABLoadEntry.h"

#include <optional>

namespace Orvane::Framework {

class ABVersionEntry;

/// Where a bundle's file lies: in the application's own folder, or among the downloads.
enum class LoaderSpace { Streaming, Persistent };

/// Every bundle that can be loaded, as ABUpdater enters them at launch. Using it before Initialize throws NullError.
class ABLoaderVersion : public Core::TSingleton<ABLoaderVersion> {
public:
    void Initialize() { Entries.emplace(); }
    /// A name that is there already throws ArgumentError.
    void AddEntry(LoaderSpace nLoaderSpace, const ABVersionEntry& rAVEntry);
    bool TryGetValue(const std::string& rABName, Ptr<ABLoadEntry>& rEntry) const {
        return Deref(Entries).TryGetValue(rABName, rEntry);
    }

    std::string GetABPath_With_Space(LoaderSpace nLoaderSpace, const std::string& rABName) const;

    /// Whether following the bundle's dependencies leads back to it.
    bool DependsOnItself(const std::string& rABName) const;

    std::optional<Core::Dict<std::string, Ptr<ABLoadEntry>>> Entries;

private:
    friend TSingleton;
    ABLoaderVersion() = default;
};

} // namespace Orvane::Framework
