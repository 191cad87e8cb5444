#pragma once

#include "game/Objects/Reply.h"

namespace BosswickCom {

/// The player's three currencies, and when the next crop is paid out.
class BosswickCurrency
{
public:
    BosswickCurrency(std::uint32_t goldFish, std::uint32_t purrweed, double cash, Platform::Date paymentTime)
        : _goldFish(goldFish), _purrweed(purrweed), _cash(cash), _paymentTime(paymentTime)
    {}
    /// From a statistics row.
    explicit BosswickCurrency(const Row& row)
        : BosswickCurrency(row.Unsigned("goldFish"), row.Unsigned("purrweed"), row.Real("cash"),
                           row.Date("paymentTime"))
    {}

    std::uint32_t GoldFish() const { return _goldFish; }
    std::uint32_t Purrweed() const { return _purrweed; }
    double Cash() const { return _cash; }
    /// The harvest countdown runs to it.
    Platform::Date PaymentTime() const { return _paymentTime; }

private:
    std::uint32_t _goldFish;
    std::uint32_t _purrweed;
    double _cash;
    Platform::Date _paymentTime;
};

} // namespace BosswickCom
