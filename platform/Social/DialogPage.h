#pragma once

#include "platform/Social/LocalPage.h"

namespace Platform::Social {

/// One of the network's dialogs, as a mobile device shows it: what would be sent, and whether to send it.
class DialogPage : public LocalPage
{
public:
    struct Wording
    {
        std::string title;
        std::string message;
        std::string detail;
        std::string action; ///< The label of the button that sends.
    };

    DialogPage(const Wording& wording, Callback<> onAccept, Callback<> onCancel);
};

} // namespace Platform::Social
