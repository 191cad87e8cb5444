#pragma once

#include "engine/Managers/LocaleManager/TextAsset.h"
#include "game/Namespace.h"
#include "platform/Clips/Clip.h"

namespace BosswickCom {

/// Lays the clip `Lock` over the middle of a card that the player cannot have yet, with a label on the lock, such as
/// "LevelUnlockedText" and the level, whose font shrinks until it fits the card's width. Whether the card still takes
/// the pointer, and how far lock and card fade, each card says for itself.
///
///     const Ref<Clip> lock = LockCard(*card, Text(Strings::LEVEL_UNLOCKED_TEXT).Plus(" " + level));
///     card->IgnorePointer();
Ref<Clip> LockCard(Sprite& card, const TextAsset& label);

} // namespace BosswickCom
