/*
 * Fills three text fields and the accept button's label from the wording, which is read only
 * during construction, then hands each callback to its button.
 */
#include "platform/Social/DialogPage.h"

#include "platform/Text/TextField.h"

namespace Platform::Social {

DialogPage::DialogPage(const Wording& wording, Callback<> onAccept, Callback<> onCancel) : LocalPage("SocialDialog")
{
    SetText("titleTf", wording.title);
    SetText("messageTf", wording.message);
    SetText("detailTf", wording.detail);
    Page().Child<Sprite>("acceptBtn").Field("tf").SetText(wording.action);
    OnButton("acceptBtn", std::move(onAccept));
    OnButton("cancelBtn", std::move(onCancel));
}

} // namespace Platform::Social
