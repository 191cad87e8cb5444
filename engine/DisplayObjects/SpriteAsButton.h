#pragma once

#include "engine/Maths/Vector2.h"
#include "platform/Display/Sprite.h"

namespace TidbitEngine {

/// Makes a button of a sprite, which moves inside it and keeps its x and y. When the sprite is taken out again,
/// the button lets go of it.
///
/// Where no handler is given, the default one shows a shadow while the pointer is over the sprite.
/// A handler finds the button, and with it the `ID`, as the event's current target.
class SpriteAsButton : public Sprite
{
public:
    explicit SpriteAsButton(Sprite& sprite, const Listener& onClick = nullptr, const Listener& onOver = nullptr,
                            const Listener& onOut = nullptr, std::string id = "");

    const std::string& ID() const { return _id; }

    /// Makes the button dead, and puts the sprite back where it was, without its shadow.
    void RemoveAllListeners();

private:
    void ShowShadow();
    void HideShadow();
    void StopListening();
    void LetGo();

    Ref<Sprite> _sprite;
    Vector2 _home;
    std::vector<std::pair<std::string_view, Listener>> _listeners;
    std::string _id;
};

} // namespace TidbitEngine
