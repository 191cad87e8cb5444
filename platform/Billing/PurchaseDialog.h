#pragma once

#include "platform/Billing/Purchase.h"
#include "platform/Social/LocalPage.h"

namespace Platform::Billing {

/// The store's own dialog, which asks whether to buy a product, and says that no money is charged.
class PurchaseDialog : public Social::LocalPage
{
public:
    PurchaseDialog(const Product& product, Callback<> onBuy, Callback<> onCancel);
};

} // namespace Platform::Billing
