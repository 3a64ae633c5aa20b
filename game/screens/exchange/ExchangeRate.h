#pragma once

/// What one trade of diamonds for gold takes and gives.
namespace Game::ExchangeRate {

/// In diamonds.
int Cost();
/// A multiple of the base price of a cat a few levels below the player's best.
double Gold();

} // namespace Game::ExchangeRate
