#pragma once

#include "engine/assets/Bundle.h"
#include "engine/reflect/Value.h"

namespace Orvane::Testing {

/// The top of the source tree.
std::filesystem::path ProjectFolder();

/// Makes the packed form of tests/content/<name>/ the running test's content; see `mossgrove_test_content`.
void MountContent(const std::string& rName);

/// Loads a bundle of the current content, after those it depends on.
Ptr<Bundle> LoadBundle(const std::string& rName);

/// One asset of such a bundle; null when it has none of that name and type.
template <class T>
Ptr<T> LoadAsset(const std::string& rBundle, const std::string& rName) {
    return std::dynamic_pointer_cast<T>(LoadBundle(rBundle)->Find({rName, &TypeOf<T>()}));
}

} // namespace Orvane::Testing
