/*
 * Lays out a fixed tooltip in its constructor, from the top down: the name, the picture's box,
 * then the risk and experience beside the box and the cash along its lower edge. Each part is
 * placed by the measured bounds of an earlier one, so the order of the steps matters.
 */
#include "game/Windows/SellPurrweedPopUpWindow.h"

#include "game/Content/CardParts.h"
#include "game/Managers/SellPurrweedManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "platform/Data/Numbers.h"

namespace BosswickCom {
namespace {

/// Clear of the frame, which takes the tooltip's outer 7.
constexpr double BOX_X = 14;
/// How far the picture's box reaches up into the name holder.
constexpr double BOX_OVERLAP = 10;
constexpr double PICTURE_SIZE = 65;
constexpr double PICTURE_INSET = 5;
constexpr double GAP = 5;

// The part after a label's word: 5 and 12 give ": 5-12". Equal ends are still written as a range,
// ": 5-5".
std::string Range(std::uint32_t low, std::uint32_t high)
{
    return ": " + NumberToText(low) + "-" + NumberToText(high);
}

} // namespace

SellPurrweedPopUpWindow::SellPurrweedPopUpWindow(const SellPurrweedItem& buyer)
    : _panel(AddPanel("SellPurrweedTooltip"))
{
    Sprite& nameHolder = _panel->Child("nameHlder");
    TextField& name = nameHolder.Field("tf");
    SetLabel(name, Text(buyer.Name_ID()));
    FitInBox(name);

    const Ref<Clip> box = AddChild(Clip::Create("ItemBackground"));
    box->SetPosition(BOX_X, nameHolder.Bounds().Bottom() - BOX_OVERLAP);
    // Without a picture the box stays empty, and the lines keep their places, since they measure
    // the box and not the picture.
    if (const Ref<Sprite> picture = SellPurrweedManager::GetSprite(buyer.ID())) {
        AddChild(picture);
        picture->SetSize(PICTURE_SIZE, PICTURE_SIZE);
        picture->SetPosition(box->X() + PICTURE_INSET, box->Y() + PICTURE_INSET);
    }

    const TextAsset risk = Text(buyer.Risk().Type());
    const Ref<TextField> riskLine = AddChild(CardParts::Label(risk));
    riskLine->SetPosition(box->X() + box->Width() + GAP, box->Y());
    const Ref<TextField> expLine = AddChild(
        CardParts::Label(Text(Strings::EXPTEXT).Text() + Range(buyer.MinExp(), buyer.MaxExp()), risk.Format()));
    expLine->SetPosition(riskLine->X(), riskLine->Bounds().Bottom());
    const Ref<TextField> cashLine = AddChild(
        CardParts::Label(Text(Strings::CASHTEXT).Text() + Range(buyer.MinCash(), buyer.MaxCash()), risk.Format()));
    cashLine->SetPosition(box->X(), box->Bounds().Bottom() - cashLine->Height() / 2);

    // It opens under the pointer, which must still reach the pin beneath.
    IgnorePointer();
}

} // namespace BosswickCom
