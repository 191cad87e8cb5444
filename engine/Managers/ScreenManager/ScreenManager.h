#pragma once

#include "engine/Managers/ScreenManager/ScreenTransitions.h"
#include "engine/Managers/Singleton.h"
#include "platform/Display/Stage.h"

namespace TidbitEngine {

/// Shows one full screen at a time in the scene container, and owns it.
///
///     ScreenManager::Instance().changeSceneWithTransition(*New<JailScreen>(), ROLLOVER, 1, Ease::QuintInOut);
class ScreenManager : public Singleton<ScreenManager>
{
public:
    static constexpr std::string_view LEFT = "LEFT";
    static constexpr std::string_view RIGHT = "RIGHT";
    static constexpr std::string_view UP = "UP";
    static constexpr std::string_view DOWN = "DOWN";
    static constexpr std::string_view FADE = "FADE";
    static constexpr std::string_view ROLLOVER = "ROLLOVER";

    /// Must come before the first `Instance`.
    static void setSceneContainer(Sprite& container);

    /// Unlike `Instance().InTransition()`, this may be asked before there is a container.
    static bool IsBetweenScreens();

    ScreenManager();

    Sprite& getSceneContainer() const;
    Stage& getStage() const;

    /// Null before the first screen, and in the second half of a roll-over.
    IGameScreen* CurrentScene() const { return dynamic_cast<IGameScreen*>(_currentScene.Get()); }
    void SetCurrentScene(IGameScreen* screen);

    void update();
    void redraw();

    void changeScene(IGameScreen& screen);

    /// Ignored while a transition runs: the screen then goes with the caller's reference, and by the end of the turn
    /// so have the timers, tweens and listeners of everything in it. An unknown kind is a fade.
    void changeSceneWithTransition(IGameScreen& screen, std::string_view kind, double seconds, Easing easing);

    /// Puts a screen on top of the current one, which stays. Does nothing when there is none.
    void addScene(IGameScreen& screen);

    bool InTransition() const { return _transitions->InTransition(); }

    /// Runs the step at once, or as soon as the running transition has ended, so that a change of screen that
    /// arrives meanwhile is made then and not dropped. Steps wait in the order they came.
    void AfterTransition(Callback<> step);

private:
    friend class ScreenTransitions;

    void Show(IGameScreen& screen);
    void TransitionEnded();

    Ref<DisplayObject> _currentScene;
    Ref<ScreenTransitions> _transitions;
    std::vector<Callback<>> _afterTransition;
};

} // namespace TidbitEngine
