#pragma once

#include "platform/Host/Audio.h"
#include "platform/Host/Currencies.h"
#include "platform/Host/Device.h"
#include "platform/Host/Graphics.h"
#include "platform/Host/Http.h"
#include "platform/Host/Page.h"
#include "platform/Host/Storage.h"
#include "platform/Host/Window.h"

namespace Platform {

/// All that the portable layers ask of the machine they run on.
struct Host
{
    Graphics& graphics;
    Window& window;
    Http& http;
    Audio& audio;
    Storage& storage;
    Currencies& currencies;
    Device& device;
    Page* page = nullptr; ///< Null outside a web page.
};

} // namespace Platform
