/*
 * Lays out a row of labelled buttons from a table and turns a click into a change of screen. The
 * constructor and the click handler read the same per-run table, and the button's name links the
 * two: it is the ID given to the button and the key by which the handler finds the row again. A
 * row's function is therefore looked up at the click, not stored when the bar is built.
 */
#include "game/UI/BottomButtonsUI.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/FarmManager.h"
#include "game/Screens/EmpireScreen.h"
#include "game/Screens/FarmScreen.h"
#include "game/Screens/GuantletScreen.h"
#include "game/Screens/OpponentsScreen.h"
#include "game/Screens/PetsScreen.h"
#include "game/Screens/RaidsScreen.h"
#include "game/Screens/ScreenChange.h"
#include "game/Screens/ShopScreen.h"
#include "game/Screens/WeaponsScreen.h"
#include "game/Screens/WorldMapScreen.h"
#include "game/Strings/Strings.h"

#include <algorithm>

namespace BosswickCom {
namespace {

constexpr double GAP = 10;
constexpr double FARM_MARK_SCALE = 0.5;

using TableRow = BarButton<BottomButtonsUI::Opens>;

constexpr BottomButtonsUI::Buttons GAME_TABLE{{
    TableRow{BottomButtonsUI::SHOP_BTN, "ShopBtn", Strings::SHOP_BTN_TEXT, &ScreenChange::RollOverTo<ShopScreen>},
    TableRow{BottomButtonsUI::EMPIRE_BTN, "EmpireBtn", Strings::EMPIRE_BTN_TEXT,
             &ScreenChange::RollOverTo<EmpireScreen>},
    TableRow{BottomButtonsUI::FARM__BTN, "FarmBtn", Strings::FARM_BTN_TEXT, &ScreenChange::RollOverTo<FarmScreen>},
    TableRow{BottomButtonsUI::WORLD_BTN, "WorldMapBtn", Strings::WORLD_BTN_TEXT,
             &ScreenChange::RollOverTo<WorldMapScreen>},
    TableRow{BottomButtonsUI::RAIDS_BTN, "RaidsBtn", Strings::RAIDS_BTN_TEXT, &ScreenChange::RollOverTo<RaidsScreen>},
    TableRow{BottomButtonsUI::GUANTLET_BTN, "GuantletBtn", Strings::GUANTLET_BTN_TEXT,
             &ScreenChange::RollOverTo<GuantletScreen>},
    TableRow{BottomButtonsUI::BATTLE_BTN, "BattleBtn", Strings::BATTLE_BTN_TEXT,
             &ScreenChange::RollOverTo<OpponentsScreen>},
    TableRow{BottomButtonsUI::WEAPONS_BTN, "WeaponsBtn", Strings::WEAPONS_BTN_TEXT,
             &ScreenChange::RollOverTo<WeaponsScreen>},
    TableRow{BottomButtonsUI::PETS_BTN, "PetsBtn", Strings::PETS_BTN_TEXT, &ScreenChange::RollOverTo<PetsScreen>},
}};

// A copy that can be changed, which leaves GAME_TABLE as it is.
struct RunTable : Object
{
    BottomButtonsUI::Buttons buttons = GAME_TABLE;
};

} // namespace

BottomButtonsUI::Buttons& BottomButtonsUI::Table()
{
    return PerRun<RunTable>().buttons;
}

BottomButtonsUI::BottomButtonsUI()
{
    double x = 0;
    // The table's order is the order on screen, and each button's own width sets where the next
    // begins: one 80 wide at x = 0 puts the next at 90.
    for (const TableRow& row : Table()) {
        const Clip& button = AddButton(row, {x, 0}, {this, &BottomButtonsUI::Button_Clicked});
        x = button.X() + button.Width() + GAP;
        if (row.name == FARM__BTN && FarmManager::Instance().CanUpgrade()) {
            const Ref<Clip> mark = AddMark(FARM_MARK_SCALE);
            // The mark's right edge meets the button's: for a button at 180 that is 80 wide, a
            // mark 20 wide goes to 240. Its width is read after AddMark has scaled it.
            mark->SetPosition(button.X() + button.Width() - mark->Width(), button.Y());
        }
    }
}

void BottomButtonsUI::RemoveAll()
{
    StopClicks();
    RemoveChildren();
}

void BottomButtonsUI::Button_Clicked(Event& event)
{
    const std::string& name = event.CurrentTarget<SpriteAsButton>().ID();
    const auto& table = Table();
    const auto row =
        std::find_if(table.begin(), table.end(), [&](const TableRow& button) { return button.name == name; });
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    // A change refused while another runs leaves the bar as it was; the next main screen builds a new one.
    if (row != table.end() && row->opens())
        StopClicks();
}

} // namespace BosswickCom
