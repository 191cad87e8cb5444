#pragma once

#include "game/Interfaces/IRemovable.h"
#include "platform/Core/Callback.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// The countdown of a jail term, from the account's jail record: days, hours, minutes and seconds left.
class JailUI : public Sprite, public IRemovable
{
public:
    /// Called once, a second after the count reached zero.
    explicit JailUI(Callback<> termOver);

    void RemoveAll() override;
};

} // namespace BosswickCom
