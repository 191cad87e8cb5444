#pragma once

#include "game/Objects/Reply.h"
#include "platform/Core/Object.h"

namespace BosswickCom {

/// A pack of goldfish for real money.
class ShopItem : public Object
{
public:
    explicit ShopItem(const Row& row)
        : _id(row.Unsigned("id")), _amount(row.Unsigned("amount")), _price(row.Real("price")),
          _sale(row.Unsigned("sale")), _mostPopular(row.Flag("mostPopular"))
    {}

    /// Its decimal text is also the product's id in the app store.
    std::uint32_t ID() const { return _id; }
    /// Goldfish.
    std::uint32_t Amount() const { return _amount; }
    /// US dollars, before the sale.
    double Price() const { return _price; }
    /// Percent off the price; 0 for none.
    std::uint32_t Sale() const { return _sale; }
    bool MostPopular() const { return _mostPopular; }

private:
    std::uint32_t _id;
    std::uint32_t _amount;
    double _price;
    std::uint32_t _sale;
    bool _mostPopular;
};

} // namespace BosswickCom
