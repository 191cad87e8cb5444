#pragma once

#include "game/Windows/ConfirmWindow.h"

namespace BosswickCom {

/// "QuantityText" and an entry of digits that stays between 1 and the maximum. Confirming adds `quantity` to the
/// payload and hands it back; closing sends nothing.
class QuantityWindow : public Window
{
public:
    /// The entry starts at the initial quantity when that is above 0, and at the maximum otherwise.
    QuantityWindow(Payload payload, std::uint32_t maximum, PayloadCallback callback, std::uint32_t initial = 0);

    /// As many as the balance pays for at that price, as the maximum of a purchase: 99 of what is free, and never
    /// beyond 32 bits.
    static std::uint32_t MostAffordable(double balance, std::uint32_t price);
    /// The same for what has a limit, such as levels or a number owned: no more than is `left`, which is also all of
    /// what is free.
    static std::uint32_t MostAffordable(double balance, std::uint32_t price, std::uint32_t left);

    /// What the entry counts as: an empty one as 1, one too long to read as the maximum.
    std::uint32_t Quantity() const;

private:
    TextField& Entry() const;
    void On_Changed();
    void Confirm();

    Ref<Clip> _panel;
    Payload _payload;
    std::uint32_t _maximum;
    PayloadCallback _callback;
};

} // namespace BosswickCom
