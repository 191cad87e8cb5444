#pragma once

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "engine/Managers/LocaleManager/TextAsset.h"
#include "game/Namespace.h"
#include "platform/Clips/Clip.h"

namespace BosswickCom {

/// The card of a raid, a gauntlet or a holding: a frame with a title strip, lines laid from top to bottom, for a
/// fight the attempts left with a goldfish button that buys more, and at the bottom a button, a lock, or nothing.
///
///     const auto card = New<TitledCard>(WIDTH, Text(raid.NameID()));
///     card->AddLine(CardParts::Label(...));
///     card->AddAttempts(raid.Attempts(), raid.AttemptsCost(), {80, 40}, 5, topUp, raid.ID());
///     card->Finish({raid.LevelUnlocked(), raid.Attempts() > 0, 120, go, raid.ID(), arrow});
class TitledCard : public Sprite
{
public:
    struct Go
    {
        std::uint32_t levelUnlocked;
        bool hasAttempts;
        double width;
        Listener onClick;
        std::string id;
        bool pointsAt; ///< The tutorial's arrow stands over an open Go button.
    };

    TitledCard(double width, const TextAsset& title);

    /// Centred, `gap` below the line before it.
    template <class T>
    Ref<T> AddLine(Ref<T> line, double gap = 5)
    {
        AddChild(*line);
        Place(*line, gap);
        return line;
    }
    /// The crop's icon and beside it the amount.
    void AddReward(const std::string& amount, double gap = 5);
    /// "AttemptsText" and the count, then the top-up button of that size, which shows the cost; the row shrinks to
    /// fit the card. The button answers on every card, also a locked one.
    void AddAttempts(std::uint32_t attempts, std::uint32_t cost, Point buttonSize, double buttonGap,
                     const Listener& onTopUp, std::string id, double gap = 5);
    /// The Go button, or the lock while the player's level is below the fight's, or nothing when no attempt is left.
    /// Whether it is locked.
    bool Finish(const Go& go);

private:
    void Place(DisplayObject& line, double gap);
    /// Over the middle, between the title and the attempts row, both of which stay readable.
    void Lock(std::uint32_t level);

    double _width;
    double _bottom = 0; ///< Of the lowest line so far.
    double _titleBottom = 0;
    double _attemptsTop = 0;
};

} // namespace BosswickCom
