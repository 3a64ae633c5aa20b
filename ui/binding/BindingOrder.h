#pragma once

/// Execution orders: a template's own components wake first, then its hosted objects, then these.
namespace Orvane::UI::BindingOrder {

inline constexpr int DataSource = 90;
inline constexpr int Binding = 100;

} // namespace Orvane::UI::BindingOrder
