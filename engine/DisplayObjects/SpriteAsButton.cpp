/*
 * Wraps a sprite so that clicks and pointer moves are heard on the wrapper, with shadow handlers
 * filling in for missing ones. The sprite itself carries just the listener for its removal, which
 * leads to `LetGo`.
 */
#include "engine/DisplayObjects/SpriteAsButton.h"

#include "engine/Helpers/FilterHelper.h"

namespace TidbitEngine {

// With the default click handler, a click takes the shadow away until the pointer comes over anew.
SpriteAsButton::SpriteAsButton(Sprite& sprite, const Listener& onClick, const Listener& onOver, const Listener& onOut,
                               std::string id)
    : _sprite(&sprite), _home(sprite.X(), sprite.Y()),
      _listeners{{Events::CLICK, onClick ? onClick : Listener(this, &SpriteAsButton::HideShadow)},
                 {Events::POINTER_OVER, onOver ? onOver : Listener(this, &SpriteAsButton::ShowShadow)},
                 {Events::POINTER_OUT, onOut ? onOut : Listener(this, &SpriteAsButton::HideShadow)}},
      _id(std::move(id))
{
    AddChild(sprite);
    sprite.SetHandCursor(true);
    sprite.SetOnePiece(true);
    for (const auto& [type, listener] : _listeners)
        AddListener(type, listener);
    sprite.AddListener(Events::REMOVED, {this, &SpriteAsButton::LetGo});
}

void SpriteAsButton::RemoveAllListeners()
{
    // The removal listener stays on the sprite, so `LetGo` still works afterwards.
    StopListening();
    if (_sprite)
        _sprite->SetPosition(_home.X, _home.Y);
    HideShadow();
}

void SpriteAsButton::ShowShadow()
{
    FilterHelper::dropShadowFilter(_sprite);
}

void SpriteAsButton::HideShadow()
{
    FilterHelper::removeFilter<DropShadow>(_sprite);
}

void SpriteAsButton::StopListening()
{
    // Empties the list as it goes, so a repeated call does nothing.
    for (const auto& [type, listener] : std::exchange(_listeners, {}))
        RemoveListener(type, listener);
}

void SpriteAsButton::LetGo()
{
    StopListening();
    // The value handed out by the exchange keeps the sprite alive until its listener is removed.
    std::exchange(_sprite, nullptr)->RemoveListener(Events::REMOVED, {this, &SpriteAsButton::LetGo});
}

} // namespace TidbitEngine
