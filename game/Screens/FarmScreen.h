#pragma once

#include "game/Content/FarmContent.h"
#include "game/Screens/FeatureScreen.h"

namespace BosswickCom {

/// The farm tools, which make each harvest's purrweed, and a button that buys every one it can.
class FarmScreen : public FeatureScreen
{
public:
    FarmScreen();

private:
    void AddBuyAllButton();
    void BuyAllBtn_Clicked();

    Ref<FarmContent> _content;
};

} // namespace BosswickCom
