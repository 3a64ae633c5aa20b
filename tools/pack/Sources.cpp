/*
 * Gives the steps of the packer access to the authored files by paths relative to one folder,
 * which must exist when the object is made.
 */
#include "tools/pack/Sources.h"

#include "engine/platform/Files.h"
#include "tools/pack/Yaml.h"

#include <algorithm>

namespace Orvane::Pack {

namespace fs = std::filesystem;

Sources::Sources(const fs::path& rFolder) {
    if (!fs::is_directory(rFolder))
        throw IoError("There is no content folder {0}", rFolder.string());
    // The canonical path has no trailing slash or dots, so its last part is the real folder name
    // that `NameOf` puts in front.
    mFolder = fs::canonical(rFolder);
}

bool Sources::Has(const fs::path& rFile) const {
    return fs::exists(mFolder / rFile);
}

std::vector<fs::path> Sources::FilesIn(const fs::path& rFolder, std::string_view rExtension) const {
    std::vector<fs::path> files;
    if (Has(rFolder))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(mFolder / rFolder))
            if (entry.is_regular_file() && entry.path().extension() == rExtension)
                files.push_back(entry.path().lexically_relative(mFolder));
    // A directory is listed in no fixed order; sorting makes every run see the same one.
    std::ranges::sort(files);
    return files;
}

std::string Sources::NameOf(const fs::path& rFile) const {
    return mFolder.filename() / rFile;
}

std::string Sources::ReadText(const fs::path& rFile) const {
    return Files::ReadText(mFolder / rFile);
}

DataNode Sources::ReadYaml(const fs::path& rFile) const {
    // A missing file is parsed as an empty text.
    return ParseYaml(Has(rFile) ? ReadText(rFile) : "", NameOf(rFile));
}

} // namespace Orvane::Pack
