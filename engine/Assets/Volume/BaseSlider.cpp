/*
 * Ties a slider clip to one volume of the audio manager through the member pointers in `Controls`.
 * Being put on the stage loads the mute flag and the volume into the check box and the head; being
 * taken off undoes the listeners. A press on the head starts a drag, and each move then updates
 * the number on the head and after it the volume. That number is the link between the two:
 * `ApplyValue` reads the text that `ShowValue` wrote, so the text must be up to date first.
 */
#include "engine/Assets/Volume/BaseSlider.h"

#include "engine/Helpers/FilterHelper.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "platform/Clips/Clip.h"
#include "platform/Data/Numbers.h"
#include "platform/Display/Pointer.h"
#include "platform/Display/Stage.h"
#include "platform/Text/TextField.h"

namespace TidbitEngine {
namespace {

/// How much longer the track is than the head is wide.
constexpr double TRAVEL = 200;
constexpr double FULL_VALUE = 100;
constexpr double DISABLED_SHADE = 0.6;

} // namespace

BaseSlider::BaseSlider(const Controls& controls)
    : _controls(controls), _slider(AddChild(Clip::Create("VolumeSlider"))), _head(&_slider->Child("Head")),
      _checkBox(&_slider->Child<CheckBox>("ChkBox")), _headHome(_head->X())
{
    // The check box lies above the track, and the track at the clip's origin.
    _slider->SetY(-_slider->Bounds().y);
    _head->SetOnePiece(true);
    EventManager::addEventListeners(*this, {{Events::ADDED_TO_STAGE, {this, &BaseSlider::On_AddedToStage}},
                                            {Events::REMOVED_FROM_STAGE, {this, &BaseSlider::On_RemovedFromStage}}});
}

void BaseSlider::setLabel(std::string_view text, const std::optional<TextFormat>& format, std::string_view glowColor,
                          bool embedsFonts)
{
    TextField& label = _slider->Field("labelTf");
    if (format)
        label.SetFormat(*format);
    label.SetEmbedsFonts(embedsFonts);
    label.SetText(text);
    label.SetAutoSize(AutoSize::Left);
    // The text height is read here, so the format and the text have to be set before. A box at y
    // 10 and 20 high with text 12 high puts the label at 10 + 10 - 6 = 14.
    label.SetPosition(_checkBox->X() + _checkBox->Width(),
                      _checkBox->Y() + _checkBox->Height() / 2 - label.TextHeight() / 2);
    if (!glowColor.empty())
        FilterHelper::glowFilter(label, glowColor);
}

void BaseSlider::On_AddedToStage()
{
    const AudioManager& audio = AudioManager::Instance();
    const bool isMute = SharedObjectManager::Instance().getData(_controls.muteFlag).IsTrue();
    _checkBox->SetSelected(!isMute);
    // While muted the volume itself is 0, so the head shows the one remembered from before. A
    // volume of 0.5 puts it 100 to the right of its home.
    _head->SetX(_headHome + TRAVEL * (isMute ? audio.*_controls.lastVolume : (audio.*_controls.volume)()));
    ShowValue();
    SetDraggable(!isMute);
    EventManager::addEventListener(*_checkBox, Events::CLICK, {this, &BaseSlider::On_CheckBoxClick});
}

void BaseSlider::On_RemovedFromStage()
{
    EventManager::removeEventListener(*_checkBox, Events::CLICK, {this, &BaseSlider::On_CheckBoxClick});
    // Also ends a drag that is still going on, so that no listeners of this slider stay on the
    // stage.
    SetDraggable(false);
}

void BaseSlider::On_CheckBoxClick()
{
    AudioManager& audio = AudioManager::Instance();
    const bool isSelected = _checkBox->IsSelected();
    SetDraggable(isSelected);
    if (isSelected) {
        // The head kept its number while muted, so this brings back the volume it shows.
        ApplyValue();
    } else {
        // Must be read before the volume is set to 0, or the remembered value would be lost.
        audio.*_controls.lastVolume = (audio.*_controls.volume)();
        (audio.*_controls.setVolume)(0);
    }
    SharedObjectManager::Instance().setData(_controls.muteFlag, !isSelected);
    // Null for a slider that has no such field to keep.
    if (_controls.selection)
        audio.*_controls.selection = isSelected;
}

void BaseSlider::On_HeadPress()
{
    _isDragging = true;
    // The zero height keeps the head on its line. A track 230 wide and a head 30 wide leave x from
    // 0 to 200.
    Pointer::Current().StartDrag(*_head, {0, 0, _slider->Child("bg").Width() - _head->Width(), 0});
    // Listens on the stage, because the pointer can leave the head during a drag.
    EventManager::addEventListeners(Stage::Current(), {{Events::POINTER_MOVE, {this, &BaseSlider::On_Drag}},
                                                       {Events::RELEASE, {this, &BaseSlider::EndDrag}}});
}

void BaseSlider::On_Drag()
{
    ShowValue();
    ApplyValue();
}

void BaseSlider::EndDrag()
{
    // `SetDraggable` calls this whether or not a drag is on; without one there is nothing to undo.
    if (!std::exchange(_isDragging, false))
        return;
    Pointer::Current().StopDrag();
    EventManager::removeEventListener(Stage::Current(), Events::POINTER_MOVE, {this, &BaseSlider::On_Drag});
    EventManager::removeEventListener(Stage::Current(), Events::RELEASE, {this, &BaseSlider::EndDrag});
}

void BaseSlider::SetDraggable(bool isDraggable)
{
    if (isDraggable) {
        EventManager::addEventListener(*_head, Events::PRESS, {this, &BaseSlider::On_HeadPress});
    } else {
        // Without the press listener no new drag can start, and `EndDrag` stops one already begun.
        EventManager::removeEventListener(*_head, Events::PRESS, {this, &BaseSlider::On_HeadPress});
        EndDrag();
    }
    _head->SetHandCursor(isDraggable);
    const double shade = isDraggable ? 1 : DISABLED_SHADE;
    for (Sprite* part : {_head.Get(), &_slider->Child("bg")})
        part->SetColors({.red = shade, .green = shade, .blue = shade});
}

void BaseSlider::ShowValue()
{
    // Two units of x make one step of the value: x 101 gives 50.5, shown as 51.
    _head->Field("txtTF").SetText(NumberToText(RoundHalfUp(_head->X() / (TRAVEL / FULL_VALUE))));
}

// Sets the volume from the rounded number, so it moves in steps of 0.01: a shown 51 becomes 0.51.
void BaseSlider::ApplyValue()
{
    (AudioManager::Instance().*_controls.setVolume)(TextToNumber(_head->Field("txtTF").Text()) / FULL_VALUE);
}

} // namespace TidbitEngine
