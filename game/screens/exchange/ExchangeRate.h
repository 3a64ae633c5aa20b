#pragma once

/// What one trade of diamonds for gold takes and gives.
namespace Game::ExchangeRate {

/// In diamonds.
int Cost();
/// A multiple of the base price of the best cat that the shop sells.
double Gold();

} // namespace Game::ExchangeRate
