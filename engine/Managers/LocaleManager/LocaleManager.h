#pragma once

#include "engine/Managers/LocaleManager/TextAsset.h"
#include "engine/Managers/Singleton.h"
#include "engine/Net/WebRequest.h"
#include "platform/Data/Xml.h"

namespace TidbitEngine {

/// Holds the locale file, and looks the game's texts up in it.
class LocaleManager : public Singleton<LocaleManager>
{
public:
    /// Gets the document in use: after a failure the one from before, and null when there has never been one.
    using LoadedCallback = Callback<const XmlElement*>;

    LocaleManager() : Singleton("LanguageManager.instance") {}

    /// The callback takes the place of any earlier one, also for a load that is still under way.
    void LoadLocaleXML(const std::string& address, LoadedCallback callback);

    /// The empty text for a key that the file lacks, and before any file is loaded.
    TextAsset GetTextAsset(std::string_view key) const;

private:
    void On_Loaded(const std::string& reply);
    void Finish();

    std::optional<XmlElement> _document;
    Ref<WebRequest> _request;
    LoadedCallback _callback;
};

} // namespace TidbitEngine
