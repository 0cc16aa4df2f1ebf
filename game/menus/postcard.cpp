#include "game/menus/postcard.hpp"

namespace brunt::game {

std::string_view toString(CardState state) {
  switch (state) {
    case CardState::Hidden: return "hidden";
    case CardState::Rising: return "rising";
    case CardState::Shown: return "shown";
    case CardState::Sinking: return "sinking";
  }
  return "hidden";
}

// A card rises and sinks; its x is pinned to the right edge of the screen.
bool atHiddenPlace(const Postcard& card) { return card.group->y == card.hiddenAt.y; }

namespace {

void slide(engine::Tweens& tweens, Postcard& card, engine::Vec2 to, CardState moving, CardState done) {
  if (card.slide) tweens.cancel(card.slide);
  card.state = moving;
  Postcard* c = &card;
  card.slide = tweens.to(*card.group, {.y = to.y}, kCardSlideMs, [c, done] {
    c->state = done;
    c->slide = 0;
  });
}

}  // namespace

void showOnly(engine::Tweens& tweens, std::span<Postcard> cards, size_t chosen) {
  for (size_t i = 0; i < cards.size(); ++i) {
    Postcard& card = cards[i];
    if (i == chosen) {
      if (card.state == CardState::Hidden && atHiddenPlace(card))
        slide(tweens, card, card.shownAt, CardState::Rising, CardState::Shown);
    } else if (!atHiddenPlace(card)) {
      slide(tweens, card, card.hiddenAt, CardState::Sinking, CardState::Hidden);
    } else if (card.slide) {
      // Sent up by an earlier event of this same instant (a finger sliding from one marker
      // onto the next between two frames) and not moved yet: it stays down, so only one
      // card is ever on its way up.
      tweens.cancel(card.slide);
      card.slide = 0;
      card.state = CardState::Hidden;
    }
  }
}

}  // namespace brunt::game
