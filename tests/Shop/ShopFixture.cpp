/*
 * Builds the world in which the shop is tested: texts, account, player, packs, the purchase sound
 * and a street as the current scene. The constructor does this once, after restarting the run if a
 * web page is given. Tests then change the player or the packs and call OpenShop, which replaces
 * the panel. PriceOf and ShownPacks read the result back from the buy buttons on the stage, so
 * they report what is displayed and not what the shop manager holds.
 */
#include "ShopFixture.h"
#include "tests/Support/Street.h"

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "engine/Facebook/FBUserInfo.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/ShopManager.h"
#include "game/Screens/GameScreen.h"
#include "game/UI/GoldfishRain.h"
#include "platform/Core/Configuration.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace Tests {

using namespace BosswickCom;
using TidbitEngine::SpriteAsButton;

namespace {

/// The buy buttons in the tree under the sprite, in the order in which they are painted.
void CollectButtons(const Sprite& sprite, std::vector<const SpriteAsButton*>& buttons)
{
    for (const Ref<DisplayObject>& child : sprite.Children()) {
        // A buy button is known by the class of its first child, and the count is checked before
        // that child is asked for. Any other sprite, a different kind of button included, is
        // searched in turn.
        if (const auto* button = dynamic_cast<const SpriteAsButton*>(child.Get());
            button && button->ChildCount() > 0 && button->ChildAt(0).ClassName() == "FacebookBuyBtn")
            buttons.push_back(button);
        else if (const auto* inner = dynamic_cast<const Sprite*>(child.Get()))
            CollectButtons(*inner, buttons);
    }
}

std::vector<const SpriteAsButton*> BuyButtons()
{
    std::vector<const SpriteAsButton*> buttons;
    CollectButtons(Platform::Stage::Current(), buttons);
    return buttons;
}

} // namespace

ShopFixture::ShopFixture(ScriptedPage* page)
{
    if (page) {
        // Starting from the network's own settings keeps the restarted run on the test's network.
        // The restart has to come before the set-up below, which belongs to the new run.
        Hosts::HeadlessSettings settings = network.Settings();
        settings.page = page;
        Restart(settings);
        Configuration::Current().serverAddress = std::string(SERVER);
    }
    LoadTexts({{"GoldfishText", "Goldfish"},
               {"PopularText", "Most popular"},
               {"PriceFormat", "0"},
               {"BuyText", "Buy"},
               {"SaleText", "Sale"},
               {"LoadingText", "Loading"}});
    LoadAccount();
    SetPlayer("en_US", 1);
    // Added out of order on purpose. With the player's rate of 1 they show as $4.99, $1.99 and,
    // for 10 less 20%, $7.99.
    SetPacks({Pack(2, 4.99), Pack(1, 1.99, 0, true), Pack(3, 10, 20)});
    SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
    AudioManager::Instance().addSoundFX("BuyGoldFishFX", AudioConstants::BUY_GOLDFISH_FX);
    // The container must be set before the scene changes. The street becomes its first child,
    // which is where OpenShop looks for it.
    ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
    ScreenManager::Instance().changeScene(*New<Street>());
}

Platform::Record ShopFixture::Pack(int id, double price, int sale, bool mostPopular)
{
    return {{"id", id}, {"amount", id * 100}, {"price", price}, {"sale", sale}, {"mostPopular", mostPopular ? 1 : 0}};
}

void ShopFixture::SetPacks(const std::vector<Platform::Record>& rows)
{
    // The manager's list outlives a panel, so without this the new packs would join the old ones.
    ShopManager::Instance().ShopItems().clear();
    for (const Platform::Record& row : rows)
        ShopManager::Instance().AddShopItem(row);
}

void ShopFixture::SetPlayer(const std::string& locale, std::optional<double> rate)
{
    std::optional<FBCurrency> currency;
    if (rate)
        currency.emplace(100, 1 / *rate, *rate, "USD");
    FBUserInfo::User(New<FBUser>("100001", "Tom", "Tabby", nullptr, locale, "", currency));
}

ShopContent& ShopFixture::OpenShop()
{
    if (shop) {
        // Emptying the old panel also stops its rain, so IsRaining cannot find fish from an
        // earlier purchase.
        shop->RemoveAll();
        shop->RemoveFromParent();
    }
    shop = Cast<Sprite>(ScreenManager::Instance().getSceneContainer().ChildAt(0)).AddChild(New<ShopContent>());
    return *shop;
}

std::string ShopFixture::PriceOf(int packId)
{
    for (const SpriteAsButton* button : BuyButtons())
        if (button->ID() == std::to_string(packId))
            return Cast<TextField>(Cast<Clip>(button->ChildAt(0)).Field("tf")).Text();
    // No price looks like this, so a missing pack fails the comparison with a message that
    // explains itself.
    return "no such pack";
}

std::vector<std::string> ShopFixture::ShownPacks()
{
    std::vector<std::string> ids;
    for (const SpriteAsButton* button : BuyButtons())
        ids.push_back(button->ID());
    return ids;
}

bool ShopFixture::IsRaining()
{
    return Platform::StageView().Find("GoldfishRain") != nullptr;
}

std::uint32_t ShopFixture::Goldfish()
{
    return AccountManager::Instance().Account()->Stats().Currency().GoldFish();
}

} // namespace Tests
