#include "tests/support/TempFolder.h"

#include "engine/platform/Guid.h"

namespace Orvane::Testing {

TempFolder::TempFolder() : mPath(std::filesystem::temp_directory_path() / ("mossgrove-test-" + NewGuid())) {
    std::filesystem::create_directory(mPath);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

} // namespace Orvane::Testing
