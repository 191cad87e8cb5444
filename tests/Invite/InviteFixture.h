#pragma once

#include "tests/Support/CannedGameTest.h"
#include "tests/Support/ScriptedPage.h"

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "game/Windows/FriendInviteWindow.h"

namespace Tests {

/// The invite window on canned replies, in a web page whose dialogs the test answers, over a screen that holds
/// windows: the player's account of `LoadAccount`, the texts that the window shows and the sounds of its buttons.
class InviteFixture : public CannedGameTest
{
protected:
    explicit InviteFixture(bool isInPage = true);

    /// The friends who may be invited, in this order, each with a picture of 50 square. Their ids are "f" and their
    /// place in the list, from 1.
    static void SetFriends(const std::vector<std::string>& names);
    /// As many friends, named "Friend 01" on.
    static void SetFriends(int count);
    static std::string FriendName(int n);

    Platform::Ref<BosswickCom::FriendInviteWindow> OpenInvite();
    static TidbitEngine::ObjectGallery& Gallery();
    /// The names on the page that shows, in their order on it.
    static std::vector<std::string> ShownNames();
    /// The text that the field found by that target holds.
    static std::string Shown(std::string_view target);
    static bool IsLoading();

    /// Clicks the friend's entry by the name on it.
    void Choose(std::string_view name);
    /// Answers the latest dialog that the page opened.
    void AnswerDialog(const Platform::Value& answer);
    /// The parameters of the dialogs that the page was asked to open since the last call.
    std::vector<Platform::Record> TakeDialogs();

    ScriptedPage page;

private:
    std::size_t _seenCalls = 0;
};

} // namespace Tests
