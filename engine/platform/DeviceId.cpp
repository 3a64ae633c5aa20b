#include "engine/platform/DeviceId.h"

#include "engine/base/Errors.h"
#include "engine/platform/Files.h"
#include "engine/platform/Guid.h"
#include "engine/platform/Paths.h"

namespace Orvane {

std::string DeviceId() {
    const std::filesystem::path file = Paths::DataFolder() / "device-id";
    std::string id = std::filesystem::exists(file) ? Files::ReadText(file) : "";
    id = id.substr(0, id.find_first_not_of("0123456789abcdef-"));
    if (id.empty()) {
        id = NewGuid();
        // An identifier that cannot be kept still serves this run.
        Guarded([&] { Files::WriteText(file, id + "\n"); });
    }
    return id;
}

} // namespace Orvane
