#pragma once

#include "engine/Managers/AudioManager/AudioManager.h"
#include "platform/Display/CheckBox.h"
#include "platform/Text/TextFormat.h"

namespace TidbitEngine {

/// A `VolumeSlider` clip at work: a check box that mutes, and a head that is dragged to set the volume.
/// It sets itself up each time it is put on the stage.
class BaseSlider : public Sprite
{
public:
    void setLabel(std::string_view text, const std::optional<TextFormat>& format = std::nullopt,
                  std::string_view glowColor = "", bool embedsFonts = true);

protected:
    /// What a slider controls.
    struct Controls
    {
        std::string_view muteFlag;
        double (AudioManager::*volume)() const;
        void (AudioManager::*setVolume)(double);
        double AudioManager::*lastVolume;
        bool AudioManager::*selection = nullptr;
    };

    explicit BaseSlider(const Controls& controls);

private:
    void On_AddedToStage();
    void On_RemovedFromStage();
    void On_CheckBoxClick();
    void On_HeadPress();
    void On_Drag();
    void EndDrag();

    void SetDraggable(bool isDraggable);
    void ShowValue();
    void ApplyValue();

    Controls _controls;
    Ref<Sprite> _slider;
    Ref<Sprite> _head;
    Ref<CheckBox> _checkBox;
    double _headHome;
    bool _isDragging = false;
};

} // namespace TidbitEngine
