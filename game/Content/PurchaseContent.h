#pragma once

#include "game/Content/CardParts.h"
#include "game/Content/GalleryContent.h"
#include "game/Managers/Catalogue.h"
#include "game/UI/Pager.h"
#include "platform/Data/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace BosswickCom {

/// What the panels that sell from a catalogue share: one card a record in the order of their ids, built again from
/// the manager's list after every purchase on the page that showed, the pager that some of them show under the cards
/// even for a single page, and the price buttons.
///
///     PetsContent::PetsContent() : PurchaseContent({2, 2, 0, 5})
///     {
///         SetupGallery();
///         SetupPageIndexer();
///     }
class PurchaseContent : public GalleryContent
{
public:
    void RemoveAll() override;

protected:
    explicit PurchaseContent(Grid grid) : GalleryContent(grid) {}

    /// Centred under the gallery. Its page count stays as it is written now.
    void SetupPageIndexer();

    /// Sorts the manager's own list by id, read as a number, the largest first, which is the order that every later
    /// reader finds; the cards are added from its end, so they show from the smallest id. An id that is no number
    /// counts as the largest.
    template <class T>
    static Catalogue<T> InIdOrder(Catalogue<T>& live)
    {
        std::sort(live.begin(), live.end(),
                  [](const Ref<T>& a, const Ref<T>& b) { return CardParts::NumericId(*a) > CardParts::NumericId(*b); });
        return {live.rbegin(), live.rend()};
    }

    /// A `BuyBtnCash` that shows the price in its own light text.
    static Ref<Clip> CashButton(double price);
    /// A `BuyBtnGoldfish` that shows the price dark on its light face, without a shadow.
    static Ref<Clip> GoldfishButton(std::uint32_t price);

    /// A notice such as "NotEnoughCashText".
    static void ShowShortOf(std::string_view key);

private:
    void GalleryReplaced(ObjectGallery& gallery) override;

    Ref<Pager> _pager;
};

} // namespace BosswickCom
