/*
 * Requests the locale file, parses the reply and answers text lookups from the parsed document. A
 * reply passes through `On_Loaded` and a failed request goes straight to `Finish`, so both end in
 * the callback.
 */
#include "engine/Managers/LocaleManager/LocaleManager.h"

namespace TidbitEngine {

void LocaleManager::LoadLocaleXML(const std::string& address, LoadedCallback callback)
{
    _callback = std::move(callback);
    _request = New<WebRequest>(address, Record(), TextCallback(this, &LocaleManager::On_Loaded),
                               FailureCallback(this, &LocaleManager::Finish), nullptr);
}

TextAsset LocaleManager::GetTextAsset(std::string_view key) const
{
    if (!_document)
        return {"", "", "", ""};
    // One font serves all texts, so even an unknown key gets it. Among entries with the same id,
    // the first wins.
    const std::string& font = _document->Child("fonts").Child("externalfont").Child("fontname").text;
    for (const XmlElement& entry : _document->Child("locale").children) {
        if (entry.name == "textasset" && entry.attributes["id"].ToText() == key)
            return {entry.Child("content").text, font, entry.Child("size").text, entry.Child("color").text};
    }
    return {"", font, "", ""};
}

void LocaleManager::On_Loaded(const std::string& reply)
{
    try {
        _document = XmlElement::Parse(reply);
    } catch (const Error&) {
        // The same as a failed request: the document from before stays in use.
    }
    Finish();
}

void LocaleManager::Finish()
{
    // Cleared before the callback, which may start another load: clearing afterwards would drop
    // that new request.
    _request = nullptr;
    _callback(_document ? &*_document : nullptr);
}

} // namespace TidbitEngine
