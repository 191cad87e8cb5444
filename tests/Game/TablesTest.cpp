/*
 * Pins constants whose values cannot be guessed from their names: script addresses, the locale
 * folder, text keys and sound names.
 */
#include "tests/Support/RunTest.h"

#include "game/Audio/AudioConstants.h"
#include "game/LinkNames/LinkNames.h"
#include "game/Strings/Strings.h"
#include "platform/Core/Configuration.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

struct TablesTest : RunTest
{};

TEST_F(TablesTest, TheNamesThatDoNotFollowTheirValuesHoldTheServersOnes)
{
    // The constants carry no server of their own. Each expected address begins with the one set
    // here, so it has to be set before they are read.
    Platform::Configuration::Current().serverAddress = "https://game.test";
    const std::pair<ServerAddress, std::string_view> scripts[] = {
        {LinkNames::UPDATE_FARM_TOOLS_COOLDOWNS_WITH_GOLDFISH, "UpdateCooldownWithGoldfish.php"},
        {LinkNames::UPGRADE_PETS, "UpdateAccountPets.php"},
        {LinkNames::UPGRADE_ACCOUNT_PERKS, "UpdateAccountPerks.php"},
        {LinkNames::RAID_WAVES, "SelectRaidWaves.php"},
        {LinkNames::REMOVE_ACCOUNT_FROM_JAIL, "RemoveJailedAccount.php"},
        {LinkNames::CHECK_IN_CLAIM_REWARDS, "ClaimCheckInReward.php"},
    };
    // The script name follows a fixed folder, so each row of the table lists just the last part.
    for (const auto& [address, script] : scripts)
        EXPECT_EQ(address.Url(), "https://game.test/php/PurrweedBosswick/" + std::string(script));
    EXPECT_EQ(std::string(LinkNames::LOCALE_FOLDER_URL), "https://game.test/FaceBook/PurrweedBosswick/LocaleXML/");

    EXPECT_EQ(Strings::LEAVE_JAIL_HELP_TEXT, "JailHelpText");
    EXPECT_EQ(Strings::SENT_FORMAT_TEXT, "SentYouText");
    // This one holds the wording itself and ends in a space, so trimming it would fail here.
    EXPECT_EQ(Strings::RETRY, "Reconnecting in ");
    EXPECT_EQ(AudioConstants::BOMB_WHISTLE, "BOMBER_WHISTLE");
    EXPECT_EQ(AudioConstants::BUTTON_CLICK, "ButtonClick");
}

} // namespace
