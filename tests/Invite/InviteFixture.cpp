/*
 * Prepares a game in which the invite window can open, and lets tests act on the window and read
 * it. The constructor ends on a street screen; a test then sets the friends before it opens the
 * window. What the window shows is read from the display tree on the stage. What it asks of the
 * page is read from page.calls, a log of strings that AnswerDialog searches from its end and
 * TakeDialogs walks onward from _seenCalls.
 */
#include "InviteFixture.h"
#include "tests/Support/Street.h"

#include "engine/Facebook/FBUserInfo.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Screens/GameScreen.h"
#include "game/Windows/WindowManager.h"
#include "platform/Clips/Clip.h"
#include "platform/Core/Configuration.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tests {

using namespace BosswickCom;

namespace {

// A call that opens a dialog starts with this, and the rest of the string is a JSON array: element
// 0 holds the dialog's parameters, and element 1 goes back to the page's callback with the answer.
constexpr std::string_view DIALOG = "BosswickSocial.ui";

} // namespace

InviteFixture::InviteFixture(bool isInPage)
{
    if (isInPage) {
        // The settings in force are copied and just the page is changed, so the restart keeps the
        // others.
        Hosts::HeadlessSettings settings = network.Settings();
        settings.page = &page;
        Restart(settings);
        Configuration::Current().serverAddress = std::string(SERVER);
    }
    LoadTexts({{"InviteText", "Invite"}, {"NameFormat", "Name"}, {"LoadingText", "Loading"}});
    LoadAccount();
    SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
    AudioManager& audio = AudioManager::Instance();
    audio.addSoundFX("CloseButtonClick", AudioConstants::CLOSE_BUTTON_CLICK);
    audio.addSoundFX("PagingBtnClick", AudioConstants::PAGE_BTN_CLICK);
    ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
    ScreenManager::Instance().changeScene(*New<Street>());
}

void InviteFixture::SetFriends(const std::vector<std::string>& names)
{
    FBUserInfo::Users friends;
    for (const std::string& name : names) {
        const auto picture = New<Sprite>();
        AddBox(*picture, {0, 0, 50, 50}, 0x8A5230);
        const std::size_t space = name.find(' ');
        // The first id is "f1", as the list is still empty. A name splits at its first space: "Ann
        // Lee Poe" gives "Ann" and "Lee Poe". Without a space, npos makes substr take the whole
        // name, and the last name is empty.
        friends.push_back(New<FBUser>(fmt::format("f{}", friends.size() + 1), name.substr(0, space),
                                      space == std::string::npos ? "" : name.substr(space + 1), picture));
    }
    FBUserInfo::Non_App_Friends(std::move(friends));
}

void InviteFixture::SetFriends(int count)
{
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n)
        names.push_back(FriendName(n));
    SetFriends(names);
}

std::string InviteFixture::FriendName(int n)
{
    return fmt::format("Friend {:02}", n);
}

Ref<FriendInviteWindow> InviteFixture::OpenInvite()
{
    auto window = New<FriendInviteWindow>();
    WindowManager::Instance().CreateWindow(*window);
    Host().Wait(500);
    return window;
}

ObjectGallery& InviteFixture::Gallery()
{
    return Cast<ObjectGallery>(*Platform::StageView().Find("ObjectGallery"));
}

std::vector<std::string> InviteFixture::ShownNames()
{
    std::vector<std::string> names;
    for (const Ref<GalleryItem>& item : Gallery().CurrentPageObjects()) {
        const auto& entry = Cast<Sprite>(item->DisObject());
        for (const Ref<DisplayObject>& part : entry.Children())
            if (const auto* name = dynamic_cast<const TextField*>(part.Get()))
                names.push_back(name->Text());
    }
    // The gallery's list runs against the order on the page, so the names are turned round.
    std::reverse(names.begin(), names.end());
    return names;
}

std::string InviteFixture::Shown(std::string_view target)
{
    return Cast<TextField>(*Platform::StageView().Find(target)).Text();
}

bool InviteFixture::IsLoading()
{
    return Platform::StageView().Find("LoadingWindow") != nullptr;
}

void InviteFixture::Choose(std::string_view name)
{
    ClickOn(fmt::format("\"{}\"", name));
}

void InviteFixture::AnswerDialog(const Value& answer)
{
    const auto latest = std::find_if(page.calls.rbegin(), page.calls.rend(),
                                     [](const std::string& call) { return call.starts_with(DIALOG); });
    // A failed assertion leaves this function before the iterator is read, but the test that
    // called it runs on.
    ASSERT_NE(latest, page.calls.rend()) << "No dialog opened.";
    page.exposed.at("socialAnswer")({Json::Parse(latest->substr(DIALOG.size()))[1], answer});
    Host().Wait(0);
}

std::vector<Record> InviteFixture::TakeDialogs()
{
    std::vector<Record> dialogs;
    // The index passes calls of other kinds too, so each dialog is returned once, whether or not
    // it was answered.
    for (; _seenCalls < page.calls.size(); ++_seenCalls) {
        const std::string& call = page.calls[_seenCalls];
        if (call.starts_with(DIALOG))
            dialogs.push_back(Json::Parse(call.substr(DIALOG.size()))[0].AsRecord());
    }
    return dialogs;
}

} // namespace Tests
