#pragma once
// A city postcard of the world map and its slides. A card has two places: hidden, against
// the right edge of the visible area just below the content area (its top edge on the
// content's bottom edge), and shown, raised by its own height. It is hidden, rising, shown
// or sinking; every slide takes 200 ms.
#include <span>
#include <string_view>

#include "engine/animation.hpp"
#include "engine/display.hpp"

namespace brunt::game {

enum class CardState { Hidden, Rising, Shown, Sinking };
std::string_view toString(CardState state);

struct Postcard {
  engine::Group* group = nullptr;  // its origin is the card's centre
  engine::Vec2 hiddenAt, shownAt;
  CardState state = CardState::Hidden;
  engine::TweenId slide = 0;
};

inline constexpr int kCardSlideMs = 200;

// Resting exactly at its hidden place.
bool atHiddenPlace(const Postcard& card);

// A marker touched: its own card rises if it rests exactly at its hidden place (a card
// that is up stays up, one still moving does not start to rise); every other card that is
// not at its hidden place slides down there, from wherever it is, and one sent up in the
// same instant that has not moved yet stays where it is, down.
void showOnly(engine::Tweens& tweens, std::span<Postcard> cards, size_t chosen);

}  // namespace brunt::game
