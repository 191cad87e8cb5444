#include "game/Windows/WindowManager.h"

#include "platform/Tweens/Tween.h"

namespace BosswickCom {
namespace {

constexpr double FADE_IN_SECONDS = 0.5;

DisplayObject& AsDisplayObject(IWindow& window)
{
    if (auto* object = dynamic_cast<DisplayObject*>(&window))
        return *object;
    throw Error("Error: windows must be display objects.");
}

void TearDown(DisplayObject& window)
{
    window.RemoveFromParent();
    Cast<IWindow>(window).Remove();
}

} // namespace

void WindowManager::CreateWindow(IWindow& window)
{
    DisplayObject& object = AsDisplayObject(window);
    if (!_container)
        throw Error("Need to set Container before Creating Window");
    DropOrphans();
    _container->AddChild(object);
    object.SetAlpha(0);
    Tween::Of(object, FADE_IN_SECONDS).To(Property::ALPHA, 1);
    _open.emplace_back(&object);
}

void WindowManager::RemoveWindow(IWindow& window)
{
    const DisplayObject* object = dynamic_cast<DisplayObject*>(&window);
    for (auto entry = _open.size(); entry-- > 0;) {
        if (_open[entry].Get() != object)
            continue;
        const Ref<DisplayObject> open = _open[entry];
        _open.erase(_open.begin() + static_cast<std::ptrdiff_t>(entry));
        TearDown(*open);
    }
}

void WindowManager::RemoveWindowsIn(const DisplayObject& screen)
{
    // Left in the list, such windows would never go, and the list would grow with every screen.
    for (auto entry = _open.size(); entry-- > 0;) {
        if (!screen.Contains(*_open[entry]))
            continue;
        const Ref<DisplayObject> open = _open[entry];
        _open.erase(_open.begin() + static_cast<std::ptrdiff_t>(entry));
        TearDown(*open);
    }
}

void WindowManager::DropOrphans()
{
    // An open window always has a parent: one without was left behind when its screen went without unloading.
    for (auto entry = _open.size(); entry-- > 0;) {
        if (_open[entry]->Parent())
            continue;
        const Ref<DisplayObject> orphan = _open[entry];
        _open.erase(_open.begin() + static_cast<std::ptrdiff_t>(entry));
        Cast<IWindow>(*orphan).Remove();
    }
}

} // namespace BosswickCom
