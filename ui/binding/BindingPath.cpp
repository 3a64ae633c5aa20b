#include "ui/binding/BindingPath.h"

#include "core/util/TextTool.h"

namespace Orvane::UI {

std::optional<BindingPath> BindingPath::Parse(std::string_view rPath) {
    const size_t slash = rPath.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = rPath.substr(slash + 1);
    return BindingPath{TrimmedUpTo(rPath, '/'), std::string(rest.substr(0, rest.find('/')))};
}

std::string BindingPath::PropertyName() const {
    return TrimmedUpTo(Member, ':');
}

std::string TrimmedUpTo(std::string_view rText, char nSeparator) {
    return std::string(Core::TextTool::Trim(rText.substr(0, rText.find(nSeparator))));
}

} // namespace Orvane::UI
