/*
 * Lets the player choose how many of something to take, and hands the number on in the payload.
 * The static helpers work out a maximum from a balance and a price. `On_Changed` corrects the
 * entry as it is typed, while `Quantity` reads it again with its own limits, so an entry left
 * empty still yields a usable number.
 */
#include "game/Windows/QuantityWindow.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "platform/Display/Keyboard.h"
#include "platform/Text/TextEditor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace BosswickCom {
namespace {

constexpr std::string_view DIGITS = "0123456789";

/// The digits as a number, or none when there are more of them than 32 bits hold.
std::optional<std::uint32_t> ReadDigits(std::string_view digits)
{
    // Expects digits only, which the entry's allowed characters ensure. Testing the limit after
    // each digit keeps the 64-bit value from overflowing however long the text is; "4294967296"
    // already gives none.
    std::uint64_t value = 0;
    for (const char digit : digits) {
        value = value * 10 + static_cast<std::uint64_t>(digit - '0');
        if (value > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace

std::uint32_t QuantityWindow::MostAffordable(double balance, std::uint32_t price)
{
    constexpr std::uint32_t FREE = 99;
    constexpr double LARGEST = std::numeric_limits<std::uint32_t>::max();
    if (price == 0)
        return FREE;
    // A balance of 250 at a price of 100 gives 2. The negated test also turns a negative or NaN
    // result into 0, and the upper limit is tested before the cast, which is undefined for values
    // out of range.
    const double most = std::floor(balance / price);
    return !(most > 0)       ? 0
           : most >= LARGEST ? std::numeric_limits<std::uint32_t>::max()
                             : static_cast<std::uint32_t>(most);
}

std::uint32_t QuantityWindow::MostAffordable(double balance, std::uint32_t price, std::uint32_t left)
{
    // Free items skip the 99 of the other overload: with 120 left, all 120 are offered. At a
    // balance of 1000, a price of 100 and 4 left, the result is 4.
    return price == 0 ? left : std::min(MostAffordable(balance, price), left);
}

QuantityWindow::QuantityWindow(Payload payload, std::uint32_t maximum, PayloadCallback callback, std::uint32_t initial)
    : _panel(AddPanel("QuantityScreen")), _payload(std::move(payload)), _maximum(maximum),
      _callback(std::move(callback))
{
    TextField& title = _panel->Field("qtyTf");
    SetLabel(title, Text(Strings::QUANTITY_TEXT));
    title.SetAutoSize(AutoSize::Left);

    Sprite& button = _panel->Child("confirmBtn");
    const TextAsset confirm = Text(Strings::CONFIRM_TEXT);
    SetLabel(button.Field("tf"), confirm);
    _panel->AddChild(New<SpriteAsButton>(button, Listener{this, &QuantityWindow::Confirm}));

    // The entry keeps the clip's font, and a box of its own, so that an empty one can still be clicked.
    TextField& entry = Entry();
    entry.SetFormat(confirm.Format());
    // An initial quantity above the maximum is cut to it: 5 with a maximum of 3 starts at 3.
    entry.SetText(std::to_string(initial > 0 ? std::min(initial, maximum) : maximum));
    entry.Editor().SetAllowedCharacters(DIGITS);
    entry.AddListener(Events::CHANGE, {this, &QuantityWindow::On_Changed});

    WireClose(_panel->Child("closeBtn"));
}

std::uint32_t QuantityWindow::Quantity() const
{
    const std::string& text = Entry().Text();
    if (text.empty())
        return std::min<std::uint32_t>(1, _maximum);
    // The lower bound is 1, or 0 when the maximum is 0, since `std::clamp` needs a lower bound no
    // greater than the upper one.
    return std::clamp<std::uint32_t>(ReadDigits(text).value_or(_maximum), std::min<std::uint32_t>(1, _maximum),
                                     _maximum);
}

TextField& QuantityWindow::Entry() const
{
    return _panel->Field("qtyInputTf");
}

void QuantityWindow::On_Changed()
{
    TextField& entry = Entry();
    // Left empty so that the player can delete the old number and type a new one.
    if (entry.Text().empty())
        return;
    // With a maximum of 20, "25" becomes "20" and "0" becomes "1", while "7" stays and keeps the
    // focus.
    const std::optional<std::uint32_t> typed = ReadDigits(entry.Text());
    if (!typed || *typed > _maximum)
        entry.SetText(std::to_string(_maximum));
    else if (*typed == 0)
        entry.SetText(std::to_string(std::min<std::uint32_t>(1, _maximum)));
    else
        return;
    // Reached only after a correction, and ends the typing there.
    Keyboard::Current().SetFocus(nullptr);
}

void QuantityWindow::Confirm()
{
    // Nothing can be bought when not even one is affordable; the player can only close the window.
    if (_maximum == 0)
        return;
    AudioManager::Instance().playSoundFX(AudioConstants::CONFIRM_BUTTON_CLICK);
    _payload.Set("quantity", Quantity());
    _callback(_payload);
    Close();
}

} // namespace BosswickCom
