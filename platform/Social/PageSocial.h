#pragma once

#include "platform/Social/Social.h"

#include <map>

namespace Platform::Social {

/// The network as the web page that holds the game reaches it. The page's script offers `BosswickSocial.init`,
/// `getLoginStatus`, `login`, `logout`, `api` and `ui`; each but `init` takes an answer number last, and the page
/// answers by calling `socialAnswer` with that number, the result and the failure, either of which may be null.
class PageSocial : public Object
{
public:
    static PageSocial& Current();

    /// With `status` false in the options, answers at once, with nothing, without asking the page.
    void Init(const std::string& appId, Answer answer, const Record& options);
    /// The options' `scope` holds the permissions, joined by commas.
    void Login(Answer answer, const Record& options);
    void Logout(Answer answer);
    void Api(const std::string& path, Answer answer, const Record& parameters, const std::string& method = "GET");
    /// A dialog; the parameters name it in `method`.
    void Ui(const Record& parameters, Answer answer);

private:
    void Ask(const std::string& function, List arguments, Answer answer);
    void On_Answer(const List& arguments);

    std::map<int, Answer> _waiting;
    int _asked = 0;
    bool _isListening = false;
};

} // namespace Platform::Social
