#pragma once

#include "engine/DisplayObjects/SpriteAsButton.h"

#include <string>
#include <vector>

/// What the squad window shows, found as a player finds it.
namespace Tests::SquadView {

/// The ids of the cards on the page shown, in the order in which they were added.
std::vector<std::string> ShownCards();
/// The button of the card that carries the friend's id; null for a card without one.
TidbitEngine::SpriteAsButton* CardButton(std::string_view friendId);
/// Everything inside the sprite, at any depth.
std::vector<const Platform::DisplayObject*> PartsOf(const Platform::Sprite& sprite);
/// The middle of an object on the stage, where a click reaches it.
Platform::Point Middle(const Platform::DisplayObject& object);

} // namespace Tests::SquadView
