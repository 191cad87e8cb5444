#pragma once

#include "engine/Namespace.h"
#include "platform/Core/Callback.h"
#include "platform/Data/Value.h"

namespace TidbitEngine {

/// The scripts of the hosting page. Whatever needs the page raises an error without one.
class ExternalInterfaceExt
{
public:
    using PageCallback = Callback<const List&>;

    static bool IsAvilable();

    /// The arguments are texts, separated by commas; none at all is one empty text.
    static Value ExternalCall(const std::string& function, const std::string& arguments = "");
    static Value ExternalCallWithCallBack(const std::string& function, const std::string& arguments = "",
                                          const std::string& callbackName = "", PageCallback callback = nullptr);
    static void AddCallBack(const std::string& name = "", PageCallback callback = nullptr);

    static void NavigateToURL(const std::string& address, const std::string& window = "_blank");
    static std::string CurrentURL();

    void Log(const Value& value) const;
};

} // namespace TidbitEngine
