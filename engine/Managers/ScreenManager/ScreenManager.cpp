/*
 * Keeps track of the current screen and swaps it, either at once through `Show` or over time
 * through `ScreenTransitions`, which reports back with `SetCurrentScene` and `TransitionEnded`.
 * The scene container must be set first, as the constructor throws without it. Changes that arrive
 * during a transition can wait in a queue, which is worked off when the transition ends.
 */
#include "engine/Managers/ScreenManager/ScreenManager.h"

namespace TidbitEngine {
namespace {

// Held apart from the manager because it has to be set before the manager can exist.
struct SceneContainer : Object
{
    Ref<Sprite> sprite;
};

DisplayObject& AsDisplayObject(IGameScreen& screen)
{
    if (auto* object = dynamic_cast<DisplayObject*>(&screen))
        return *object;
    throw Error("Error: game scenes must be of type DisplayObject and scene container must be set.");
}

} // namespace

void ScreenManager::setSceneContainer(Sprite& container)
{
    PerRun<SceneContainer>().sprite = &container;
}

bool ScreenManager::IsBetweenScreens()
{
    // The container is tested first, since `Instance` would throw without one.
    return PerRun<SceneContainer>().sprite && Instance().InTransition();
}

ScreenManager::ScreenManager() : Singleton("SceneManager.Instance")
{
    if (!PerRun<SceneContainer>().sprite)
        throw Error("Error: Set sceneContainer first");
    _transitions = New<ScreenTransitions>(getSceneContainer());
}

Sprite& ScreenManager::getSceneContainer() const
{
    return *PerRun<SceneContainer>().sprite;
}

Stage& ScreenManager::getStage() const
{
    if (!getSceneContainer().IsOnStage())
        throw Error("Error: Cant get stage from container.");
    return Stage::Current();
}

void ScreenManager::SetCurrentScene(IGameScreen* screen)
{
    _currentScene = screen ? &AsDisplayObject(*screen) : nullptr;
}

// Needs a current screen.
void ScreenManager::update()
{
    Cast<IGameScreen>(*_currentScene).update();
}

void ScreenManager::redraw()
{
    Cast<IGameScreen>(*_currentScene).redraw();
}

void ScreenManager::changeScene(IGameScreen& screen)
{
    // Checked up front, so that an unsuitable screen throws before the current one has been
    // unloaded and removed.
    AsDisplayObject(screen);
    if (const Ref<DisplayObject> current = _currentScene) {
        CurrentScene()->unload();
        current->RemoveFromParent();
        _currentScene = nullptr;
    }
    Show(screen);
}

void ScreenManager::changeSceneWithTransition(IGameScreen& screen, std::string_view kind, double seconds, Easing easing)
{
    if (!InTransition())
        _transitions->Start(AsDisplayObject(screen), kind, seconds, easing);
}

// The new screen becomes the current one, though the one below stays in the container.
void ScreenManager::addScene(IGameScreen& screen)
{
    if (_currentScene)
        Show(screen);
}

void ScreenManager::AfterTransition(Callback<> step)
{
    if (InTransition())
        _afterTransition.push_back(std::move(step));
    else
        step();
}

void ScreenManager::TransitionEnded()
{
    // A step may start the next transition, which keeps the rest waiting until that one has ended too.
    while (!_afterTransition.empty() && !InTransition()) {
        // Copied and erased before it runs, because the step may start a transition and queue more
        // steps, which changes the vector.
        const Callback<> step = _afterTransition.front();
        _afterTransition.erase(_afterTransition.begin());
        Run::Guard([&] { step(); });
    }
}

void ScreenManager::Show(IGameScreen& screen)
{
    DisplayObject& object = AsDisplayObject(screen);
    // Both calls run before the screen has a parent and before it is current. If either throws,
    // `_currentScene` is unchanged.
    screen.load();
    screen.update();
    _currentScene = &object;
    getSceneContainer().AddChild(object);
}

} // namespace TidbitEngine
