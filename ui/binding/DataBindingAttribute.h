#pragma once

namespace Orvane::UI {

/// Marks the view-model classes, their properties and the controller methods that templates may bind. The packer
/// insists on it; the running game does not look.
struct DataBindingAttribute {};

/// For short: `rType.Mark(Bindable).Property("Title", &ShopViewModel::Title, Bindable)`.
inline constexpr DataBindingAttribute Bindable;

} // namespace Orvane::UI
