#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvane::UI {

/// The two pieces of a binding path, "Owner/Member". Further pieces are ignored.
struct BindingPath {
    /// The key that stands for a cell's item.
    static constexpr std::string_view ListTemplateKey = "ListTemplate";

    /// None without a "/".
    static std::optional<BindingPath> Parse(std::string_view rPath);

    /// The second piece without white space and without its remark, " : type".
    std::string PropertyName() const;

    /// Trimmed.
    std::string Owner;
    /// As written.
    std::string Member;
};

/// What stands before the first separator, or the whole text, without white space at either end.
std::string TrimmedUpTo(std::string_view rText, char nSeparator);

} // namespace Orvane::UI
