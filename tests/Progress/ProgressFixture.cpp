/*
 * Sets up the game's singletons for the progress tests and looks things up in the display tree.
 * The constructor registers the sounds, loads the texts and the level table, and puts an empty
 * screen into a new scene container. Windows opened later become children of that screen, which
 * the lookups reach as the container's first child, so they see the current screen and nothing
 * beside it.
 */
#include "ProgressFixture.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/LocaleManager/LocaleManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/LevelManager.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"
#include "standin/Files.h"

namespace Tests {

using namespace BosswickCom;

ProgressFixture::ProgressFixture()
{
    SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
    AudioManager& audio = AudioManager::Instance();
    audio.addSoundFX("ButtonClick", AudioConstants::BUTTON_CLICK);
    audio.addSoundFX("CloseButtonClick", AudioConstants::CLOSE_BUTTON_CLICK);
    audio.addSoundFX("ConfirmBtnClicked", AudioConstants::CONFIRM_BUTTON_CLICK);
    audio.addSoundFX("HelpButtonClick", AudioConstants::HELP_BUTTON_CLICK);
    audio.addSoundFX("LevelUpFx", AudioConstants::LEVEL_UP);
    audio.addSoundFX("PagingBtnClick", AudioConstants::PAGE_BTN_CLICK);

    LocaleManager::Instance().LoadLocaleXML(std::string(SERVER) + "/texts.xml", nullptr);
    // The load only sends a request, so the reply must be supplied after it.
    Answer("/texts.xml", StandIn::ReadFile("Site/FaceBook/PurrweedBosswick/LocaleXML/en.xml").value());
    // A level's entry holds the experience needed to reach it, so a player on level 2 counts
    // towards level 3's 200 and sees "50/200". Level 3 alone gives no defense, for the case of a
    // gain of 0.
    for (int level = 1; level <= 5; ++level)
        LevelManager::Instance().AddLevel(Json::Parse(Json::Write(Record{{"level", level},
                                                                         {"experience", (level - 1) * 100},
                                                                         {"healthGain", 20},
                                                                         {"attackGain", 5},
                                                                         {"defenseGain", level == 3 ? 0 : 4}})));

    // The container has to be known before changeScene, which puts the screen into it.
    ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
    ScreenManager::Instance().changeScene(*New<Screen>());
}

// Defined here, not in the Open template, so the header can do without the window manager.
void ProgressFixture::OpenWindow(IWindow& window)
{
    WindowManager::Instance().CreateWindow(window);
}

std::vector<std::string> ProgressFixture::OpenWindows()
{
    std::vector<std::string> names;
    const Sprite& screen = Cast<Sprite>(ScreenManager::Instance().getSceneContainer().ChildAt(0));
    // Children run from the bottom to the top, which gives the oldest window first. Class names
    // may carry a namespace, which is cut off behind the last colon.
    for (const Ref<DisplayObject>& child : screen.Children())
        if (const std::string name = child->ClassName(); name.ends_with("Window"))
            names.push_back(name.substr(name.rfind(':') + 1));
    return names;
}

DisplayObject* ProgressFixture::Find(std::string_view name)
{
    return FindIn(Cast<Sprite>(ScreenManager::Instance().getSceneContainer().ChildAt(0)), name);
}

bool ProgressFixture::IsCalled(const DisplayObject& object, std::string_view name)
{
    const std::string className = object.ClassName();
    // Without a colon rfind gives npos, and adding 1 wraps to 0, so the whole class name is
    // compared.
    return object.Name() == name || className.substr(className.rfind(':') + 1) == name;
}

// Goes through all depths, also inside a child that has matched. The parent itself is not counted.
std::size_t ProgressFixture::CountIn(const Sprite& parent, std::string_view name)
{
    std::size_t count = 0;
    for (const Ref<DisplayObject>& child : parent.Children()) {
        count += IsCalled(*child, name) ? 1 : 0;
        if (const auto* inner = dynamic_cast<const Sprite*>(child.Get()))
            count += CountIn(*inner, name);
    }
    return count;
}

/// The topmost first.
DisplayObject* ProgressFixture::FindIn(const Sprite& parent, std::string_view name)
{
    // Counts down from the last child, the topmost, and copes with a parent that has none. A child
    // is tested before its contents, and its contents before the sibling beneath, so of two
    // windows with a "closeBtn" the upper one's is found.
    for (std::size_t i = parent.ChildCount(); i-- > 0;) {
        DisplayObject& child = parent.ChildAt(i);
        if (IsCalled(child, name))
            return &child;
        if (const auto* inner = dynamic_cast<const Sprite*>(&child))
            if (DisplayObject* found = FindIn(*inner, name))
                return found;
    }
    return nullptr;
}

std::string ProgressFixture::Shown(std::string_view name)
{
    DisplayObject* field = Find(name);
    // The fixed word tells a missing field from one whose text is empty.
    return field ? Cast<TextField>(*field).Text() : "(none)";
}

bool ProgressFixture::IsShown(std::string_view name)
{
    // One hidden parent is enough to hide the object. If nothing has the name, the loop does not
    // run and the last line gives false.
    for (const DisplayObject* object = Find(name); object; object = object->Parent())
        if (!object->IsVisible())
            return false;
    return Find(name) != nullptr;
}

} // namespace Tests
