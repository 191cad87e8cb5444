/*
 * Supplies the pager and the price buttons that the selling panels share. The pager exists only
 * once a panel has asked for it, so the later steps that touch it allow for none. When the gallery
 * is replaced, the pager is told to follow the new one.
 */
#include "game/Content/PurchaseContent.h"

#include "engine/Helpers/FilterHelper.h"
#include "game/Content/CardParts.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/NoticeWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Numbers.h"

namespace BosswickCom {
namespace {

constexpr double PAGER_GAP = 4;

} // namespace

void PurchaseContent::SetupPageIndexer()
{
    _pager = AddChild(New<Pager>(Gallery()));
    _pager->PlaceUnder(Gallery(), PAGER_GAP);
}

void PurchaseContent::GalleryReplaced(ObjectGallery& gallery)
{
    if (_pager)
        _pager->Follow(gallery);
}

void PurchaseContent::RemoveAll()
{
    // The member is emptied before the pager is torn down, so a gallery replaced meanwhile finds
    // no pager to follow.
    if (const Ref<Pager> pager = std::exchange(_pager, nullptr))
        pager->RemoveAll();
    GalleryContent::RemoveAll();
}

Ref<Clip> PurchaseContent::CashButton(double price)
{
    Ref<Clip> button = Clip::Create("BuyBtnCash");
    TextField& cost = button->Field("costTF");
    // A negative price shows as 0.
    cost.SetText(NumberToText(std::max(price, 0.0)));
    FilterHelper::dropShadowFilter(cost);
    FitInBox(cost);
    return button;
}

Ref<Clip> PurchaseContent::GoldfishButton(std::uint32_t price)
{
    Ref<Clip> button = Clip::Create("BuyBtnGoldfish");
    TextField& cost = button->Field("costTF");
    cost.SetFormat(Text(Strings::GOLDFISH_AMT_FORMAT).Format());
    cost.SetText(std::to_string(price));
    cost.SetEmbedsFonts(false);
    FitInBox(cost);
    return button;
}

void PurchaseContent::ShowShortOf(std::string_view key)
{
    WindowManager::Instance().CreateWindow(*New<NoticeWindow>(Text(key)));
}

} // namespace BosswickCom
