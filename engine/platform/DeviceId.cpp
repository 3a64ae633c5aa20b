#include "engine/platform/DeviceId.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Guid.h"
#include "engine/platform/Paths.h"

namespace Orvane {
namespace {

/// The identifier kept in the file, or none when there is no file. One that cannot be read, such as a folder or a pipe
/// of that name, is set aside so that a new identifier can be kept from now on.
std::string KeptId(const std::filesystem::path& rFile) {
    if (!std::filesystem::exists(std::filesystem::symlink_status(rFile)))
        return "";
    try {
        return Files::ReadText(rFile);
    } catch (const IoError& rFailure) {
        Guarded([&] {
            Log::Warning("{0}. It is kept as {1}, and a new identifier takes its place.", rFailure.what(),
                         Files::SetAside(rFile).string());
        });
        return "";
    }
}

} // namespace

std::string DeviceId() {
    const std::filesystem::path file = Paths::DataFolder() / "device-id";
    std::string id = KeptId(file);
    id = id.substr(0, id.find_first_not_of("0123456789abcdef-"));
    if (id.empty()) {
        id = NewGuid();
        // An identifier that cannot be kept still serves this run.
        Guarded([&] { Files::WriteText(file, id + "\n"); });
    }
    return id;
}

} // namespace Orvane
