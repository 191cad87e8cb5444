/*
 * Fills the shared managers with what the squad window reads, then offers the steps that tests
 * take: offer friends, open the window for a slot, click a card. The constructor does its part
 * before a window is made, so the texts, account, slots and sounds are in place by then. Offer
 * belongs before Open, because the window's cards come from the list that Offer fills. Choose and
 * HasButton look for a card's button on the stage through SquadView, so they need an open window.
 */
#include "SquadFixture.h"
#include "tests/Support/Street.h"

#include "SquadView.h"

#include "engine/Facebook/FBUserInfo.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/SquadMembersManager.h"
#include "game/Screens/GameScreen.h"
#include "game/Windows/WindowManager.h"
#include "platform/Clips/Clip.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"

namespace Tests {

using namespace BosswickCom;

SquadFixture::SquadFixture()
{
    LoadTexts({{"SquadMembersText", "Your squad"},
               {"InviteText", "Invite"},
               {"SelectText", "Select"},
               {"NameFormat", "Name"},
               {"LvlText", "Lv."},
               {"AtkText", "ATK"},
               {"DefText", "DEF"},
               {"PriceFormat", "0"},
               {"OutOfLevelRangeText", "Out of your league"},
               {"BuySquadMemberConfirmText", "Open this place for {0} goldfish?"},
               {"NotEnoughGoldfishText", "Short of goldfish."},
               {"SelectSquadMemberHelpText", "Friends fight beside you."},
               {"OkText", "Got it"},
               {"LoadingText", "Loading"},
               {"ConfirmText", "Confirm"},
               {"HelpText", "Help"}});
    LoadAccount({{"level", 10}});
    TidbitEngine::FBUserInfo::Friends(
        {New<TidbitEngine::FBUser>("A"), New<TidbitEngine::FBUser>("B"), New<TidbitEngine::FBUser>("C")});
    SquadMembersManager& squad = SquadMembersManager::Instance();
    // The ids 1 and 2 are what Open takes as text and what a squad row names in unlockInfo_id. The
    // price on show comes from the argument of Open, not from the cost here: Open("2", 30) shows
    // 30, not 250.
    for (const std::string_view slot :
         {R"({"id": 1, "cost": 30, "unlockLevel": 1})", R"({"id": 2, "cost": 250, "unlockLevel": 1})"})
        squad.AddSquadMembersUnlockInfo(Platform::Json::Parse(slot));

    SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
    AudioManager& audio = AudioManager::Instance();
    audio.addSoundFX("ButtonClick", AudioConstants::BUTTON_CLICK);
    audio.addSoundFX("CloseButtonClick", AudioConstants::CLOSE_BUTTON_CLICK);
    audio.addSoundFX("ConfirmBtnClicked", AudioConstants::CONFIRM_BUTTON_CLICK);
    audio.addSoundFX("HelpButtonClick", AudioConstants::HELP_BUTTON_CLICK);
    audio.addSoundFX("PagingBtnClick", AudioConstants::PAGE_BTN_CLICK);
    ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
    ScreenManager::Instance().changeScene(*New<Street>());
}

Platform::Record SquadFixture::FriendRow(std::string_view id, double attack, std::uint32_t level, std::uint32_t cat)
{
    // Health and defense are the same in all rows, so tests tell friends apart by id, attack,
    // level and cat. The name follows the id: "5" becomes "Cat 5".
    return {{"id", std::string(id)}, {"name", "Cat " + std::string(id)},
            {"level", level},        {"health", 100},
            {"maxHealth", 100},      {"attack", attack},
            {"defense", 40},         {"cat_idFK", cat}};
}

void SquadFixture::Offer(const Platform::List& rows)
{
    SquadMembersManager& squad = SquadMembersManager::Instance();
    // The manager outlives a single call, so without this a second Offer would add to the friends
    // of the first.
    squad.SelectableSquadMember().clear();
    for (const Platform::Value& row : rows)
        squad.AddSelectableSquadMember(row);
}

Ref<SelectSquadMembersWindow> SquadFixture::Open(std::string_view slotId, std::uint32_t price)
{
    auto window = New<SelectSquadMembersWindow>(std::string(slotId), price);
    WindowManager::Instance().CreateWindow(*window);
    Host().Wait(500);
    return window;
}

void SquadFixture::Choose(std::string_view friendId)
{
    const SpriteAsButton* button = SquadView::CardButton(friendId);
    // A failed assertion returns from Choose alone. It spares the null dereference below, but the
    // calling test goes on with its next line.
    ASSERT_TRUE(button) << "No button for friend " << friendId;
    Host().Click(SquadView::Middle(*button));
}

bool SquadFixture::HasButton(std::string_view friendId)
{
    return SquadView::CardButton(friendId) != nullptr;
}

std::size_t SquadFixture::OpenWindows()
{
    return WindowManager::Instance().OpenCount();
}

bool SquadFixture::IsLoading()
{
    return Platform::StageView().Find("LoadingWindow") != nullptr;
}

} // namespace Tests
