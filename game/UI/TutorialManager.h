#pragma once

#include "engine/Managers/LocaleManager/TextAsset.h"
#include "engine/Managers/Singleton.h"
#include "game/Namespace.h"
#include "platform/Display/Bitmap.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

class UserInterface;

/// Walks a new player once through the game. Each screen or window that owns a step shows its note the first time it
/// opens, while the account's tutorial is incomplete; the main HUD dims the town around the control of the next step.
/// The steps are remembered for this run only: the server learns once, at the last note, that the tutorial is done.
class TutorialManager : public Singleton<TutorialManager>
{
public:
    TutorialManager() : Singleton("TutorialManager.getInstance()") {}

    // Whether each step's note has been acknowledged, in the order of the chain on the main screen.
    bool IntroComplete = false;
    bool RaidsComplete = false;
    bool SellComplete = false;
    bool FarmComplete = false;
    bool WeaponsComplete = false;
    bool BattleComplete = false;
    bool EmpireComplete = false;
    bool PetsComplete = false;
    bool GuantletComplete = false;
    bool DailiesComplete = false;
    bool FriendsComplete = false;
    /// Not in the chain.
    bool StatsComplete = false;

    using Step = bool TutorialManager::*;

    /// What every owner of a step calls when it opens: while the account's tutorial is incomplete and the step is not
    /// done, the note with those texts opens; its button marks the step done, then calls `then`. Tells whether it
    /// opened.
    ///
    ///     TutorialManager::Instance().ShowStep(&TutorialManager::FarmComplete, Strings::FARMTOOLS_HELP_TEXT,
    ///                                          Strings::SWEET_TEXT);
    bool ShowStep(Step step, std::string_view speechKey, std::string_view buttonKey, Callback<> then = nullptr);

    /// Opens a note through the window manager; its button calls back, then closes it.
    void CreateTutorialWindow(const TextAsset& speech, const TextAsset& button, Callback<> callback);

    /// A new overlay, which becomes the current one: the stage darkened but for a hole over the target, which lies in
    /// the coordinates of the HUD that adds it, and an arrow pointing down at it, or up where there is no room above.
    /// Only the arrow takes the pointer, so that the player may press any control. The caller puts it on top of the
    /// HUD.
    Ref<Sprite> CreateTransparentBackground(const Rect& target);
    /// Takes the current overlay off and forgets it; nothing when none is shown.
    void RemoveTransparentBackground();

    /// The HUD on which the dailies step was last shown, whose chain goes on after the dailies note; none before.
    Weak<UserInterface> Interface;
    /// Goes on with the chain on that HUD, when there is one.
    void ResumeTutorial();

private:
    Weak<Sprite> _overlay;
    Ref<Bitmap> _overlayPicture;
};

} // namespace BosswickCom
