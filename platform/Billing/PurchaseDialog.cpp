/*
 * Fills the page's title and price from a product and hands the two callbacks to its buttons.
 */
#include "platform/Billing/PurchaseDialog.h"

namespace Platform::Billing {

PurchaseDialog::PurchaseDialog(const Product& product, Callback<> onBuy, Callback<> onCancel)
    : LocalPage("StorePurchase")
{
    SetText("productTf", product.title);
    // The store prices its products in dollars.
    const bool isBare = !product.price.empty() && std::isdigit(static_cast<unsigned char>(product.price[0]));
    // A bare "4.99" shows as "$4.99", while "£4.99" and an empty price stay as they are.
    SetText("priceTf", (isBare ? "$" : "") + product.price);
    OnButton("acceptBtn", std::move(onBuy));
    OnButton("cancelBtn", std::move(onCancel));
}

} // namespace Platform::Billing
