/*
 * Runs the tutorial's notes and the darkened overlay that points at a control. ShowStep opens a
 * note, whose button sets the step's flag; the HUD reads those flags to choose its next target and
 * asks for an overlay there. The current overlay is remembered here until it is taken off.
 */
#include "game/UI/TutorialManager.h"

#include "engine/Helpers/BitmapHelper.h"
#include "game/Managers/AccountManager.h"
#include "game/UI/Look.h"
#include "game/UI/UserInterface.h"
#include "game/Windows/TutorialWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Clips/Clip.h"

namespace BosswickCom {
namespace {

constexpr double OVERLAY_ALPHA = 0.7;
/// Between the arrow's tip and the target.
constexpr double ARROW_GAP = 5;

} // namespace

bool TutorialManager::ShowStep(Step step, std::string_view speechKey, std::string_view buttonKey, Callback<> then)
{
    const auto& account = AccountManager::Instance().Account();
    // `step` points to one of the flags, so `this->*step` reads whichever one the caller named.
    // Without a loaded account no note opens.
    if (!account || account->isTutorialComplete() || this->*step)
        return false;
    CreateTutorialWindow(Text(speechKey), Text(buttonKey), {this, [this, step, then = std::move(then)] {
                                                                // The flag is set before `then` runs, so a
                                                                // continuation that looks for the first step not yet
                                                                // done already moves past this one.
                                                                this->*step = true;
                                                                then();
                                                            }});
    return true;
}

void TutorialManager::CreateTutorialWindow(const TextAsset& speech, const TextAsset& button, Callback<> callback)
{
    WindowManager::Instance().CreateWindow(*New<TutorialWindow>(speech, button, std::move(callback)));
}

Ref<Sprite> TutorialManager::CreateTransparentBackground(const Rect& target)
{
    // The picture lies at the HUD's origin, so the target's coordinates are the picture's own.
    _overlayPicture = BitmapHelper::DisplayObjectToBitmap(*Clip::Create("BlackBG"));
    BitmapHelper::makeTransparentPixels(*_overlayPicture, target);
    _overlayPicture->SetAlpha(OVERLAY_ALPHA);
    _overlayPicture->SetTakesPointer(false);

    auto overlay = New<Sprite>();
    overlay->SetTakesPointer(false);
    overlay->AddChild(*_overlayPicture);
    const Ref<Clip> arrow = overlay->AddChild(Clip::Create("TutorialArrow"));
    const double height = arrow->Height();
    arrow->SetPosition(target.x + target.width / 2 - arrow->Width() / 2, target.y - height - ARROW_GAP);
    // Above the squad bar it would leave the stage and hide the cash: there it points up from below.
    if (arrow->Y() < 0) {
        arrow->SetScaleY(-1);
        // Flipped, the arrow is drawn upwards from its Y, so its height is added. For a target
        // from 30 to 50 and an arrow 60 high, the first try gives 30 - 60 - 5 = -35; the flipped
        // arrow gets Y 50 + 5 + 60 = 115 and covers 55 to 115.
        arrow->SetY(target.Bottom() + ARROW_GAP + height);
    }

    // Held weakly: the caller must add the returned sprite to a parent, or it is gone once the
    // last reference drops.
    _overlay = overlay;
    return overlay;
}

void TutorialManager::RemoveTransparentBackground()
{
    // An overlay that was never added, or whose HUD has already let it go, has nothing to be taken
    // off from.
    if (!_overlay || !_overlay->Parent())
        return;
    _overlay->RemoveFromParent();
    _overlay = nullptr;
}

void TutorialManager::ResumeTutorial()
{
    if (Interface)
        Interface->StartTutorial();
}

} // namespace BosswickCom
