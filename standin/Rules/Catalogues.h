#pragma once

#include "standin/Rules/Table.h"

namespace StandIn {

/// Each is named after the list of the game data that it fills, if it fills one.
struct Catalogues
{
    Table abilities{"Abilities"};
    Table bosses{"Bosses"};
    Table buyers{"SellPurrweedItems"};
    Table cats{"Cats"};
    Table checkInRewards{"CheckInRewards"};
    Table cops{"Cops"};
    Table friends{"Friends"};
    Table gauntlets{"Gauntlets"};
    Table gifts{"MailItems"};
    Table holdings{"EmpireItems"};
    Table levels{"Levels"};
    Table packs{"ShopItems"};
    Table people{"People"}; ///< Of the social network.
    Table pets{"Pets"};
    Table potions{"PotionItems"};
    Table raids{"Raids"};
    Table rankBands{"RankRewards"};
    Table rivals{"Opponents"}; ///< From the top of the ladder down.
    Table squadSlots{"SquadMembersUnlockInfo"};
    Table tasks{"DailyRewards"};
    Table tools{"FarmTools"};
    Table weapons{"Weapons"};
};

inline const Catalogues& Catalogue()
{
    static const Catalogues CATALOGUES;
    return CATALOGUES;
}

} // namespace StandIn
