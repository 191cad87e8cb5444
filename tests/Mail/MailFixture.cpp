/*
 * Builds the game state that a mail window reads and gives the mail tests their inboxes and
 * replies. The constructor fills the shared managers with texts, account, cats and sounds, then
 * puts a street on the stage for windows to open over. Gift makes the rows, which reach the game
 * either directly through SetInbox or as reply text through ClaimReply. A test sets its inbox
 * before it calls OpenMail, since the window shows what MailManager holds.
 */
#include "MailFixture.h"
#include "tests/Support/Street.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/MailManager.h"
#include "game/Screens/GameScreen.h"
#include "game/UI/LeftButtonsUI.h"
#include "game/Windows/WindowManager.h"
#include "platform/Clips/Clip.h"
#include "platform/Data/Json.h"

namespace Tests {

using namespace BosswickCom;

MailFixture::MailFixture()
{
    LoadTexts({{"MailBtnText", "Mail"},
               {"ItemsText", "Gifts"},
               {"ClaimAllText", "Claim all"},
               {"ClaimText", "Claim"},
               {"SentYouText", "sent you"},
               {"NameFormat", "Name"},
               {"LoadingText", "Loading"}});
    LoadAccount();
    // Gift's default cat, 4, is among these; a test that wants a sender without a picture takes an
    // id above 8, such as 99.
    for (int cat = 1; cat <= 8; ++cat)
        CatsManager::Instance().AddCat(Record{{"id", cat}});
    SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
    AudioManager& audio = AudioManager::Instance();
    audio.addSoundFX("ButtonClick", AudioConstants::BUTTON_CLICK);
    audio.addSoundFX("CloseButtonClick", AudioConstants::CLOSE_BUTTON_CLICK);
    audio.addSoundFX("PagingBtnClick", AudioConstants::PAGE_BTN_CLICK);
    audio.addSoundFX("CollectShiny", AudioConstants::COLLECT_FX);
    ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
    ScreenManager::Instance().changeScene(*New<Street>());
    EventManager::addStaticListener(LeftButtonsUI::REMOVE_EXCLAMATION, Hear("mark"));
}

Record MailFixture::Gift(std::string_view sender, std::string_view name, int cat, std::string_view type, Value amount)
{
    return {{"sender_id", sender}, {"senderName", name}, {"senderCatId", cat}, {"item_id", 1},
            {"itemNameID", "Tea"}, {"type", type},       {"amount", amount},   {"expireDate", "2026-05-14 12:00:00"}};
}

void MailFixture::SetInbox(const std::vector<Record>& gifts)
{
    MailManager::Instance().ResetMail(List(gifts.begin(), gifts.end()));
}

std::string MailFixture::ClaimReply(const std::vector<Record>& gifts, int stamina)
{
    // With no gifts the "Mail" key is still written, with an empty list; a test of a reply that
    // lacks the key has to write its own text.
    return R"({"Mail": )" + Json::Write(List(gifts.begin(), gifts.end())) + R"(, "AccountStats": )" +
           StatsBlock({{"stamina", stamina}}) + "}";
}

void MailFixture::OpenMail()
{
    OpenWindow<MailWindow>();
    Host().Wait(500);
}

std::size_t MailFixture::OpenWindows()
{
    return WindowManager::Instance().OpenCount();
}

} // namespace Tests
