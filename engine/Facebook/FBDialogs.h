#pragma once

#include "engine/Namespace.h"
#include "platform/Display/Stage.h"
#include "platform/Social/Social.h"

#include <optional>

namespace TidbitEngine {

using RecipientsCallback = Callback<const std::vector<std::string>&>;
using DialogFailureCallback = Callback<const Value&>;
/// Ids to leave out of a request's friend selector; none to leave out nobody.
using ExcludedIds = std::optional<std::vector<std::string>>;

/// What both dialog classes share: one pending pair of callbacks, replaced by each dialog that opens and cleared
/// by whichever answer comes, and the reading of the answers.
class FBDialogs : public Object
{
public:
    /// What a dialog's success callback gets.
    enum class Yield
    {
        Recipients, ///< The ids in `to`, as a list.
        Nothing,
        Answer, ///< The whole answer.
    };

    void Hold(Callback<const Value&> success, DialogFailureCallback failure);
    /// Through the page; a display mode of "" leaves it to the page.
    void OpenInPage(const std::string& method, const std::string& display, Record parameters, Yield yield);
    /// A read of the network's Graph, whose answer is taken as a dialog's.
    void AskGraph(const std::string& path, Record parameters, Yield yield);
    /// In a new web view over the stage, which has the keyboard.
    void OpenInWebView(Stage& stage, const std::string& path, Record parameters, Yield yield);

    /// The typed callbacks as the pending pair holds them.
    static Callback<const Value&> ForRecipients(RecipientsCallback success);
    static Callback<const Value&> ForNothing(Callback<> success);
    /// The parameters of an invitation: `title`, `message`, `to` and, when given, `excludeIds`.
    static Record RequestOf(const std::vector<std::string>& ids, const std::string& title, const std::string& message,
                            const ExcludedIds& excludeIds);
    static Value JoinedIds(const std::vector<std::string>& ids);
    static Value IdList(const ExcludedIds& ids);

private:
    Social::Answer AnswerFor(Yield yield, bool isInWebView = false);
    void On_Answer(Yield yield, bool isInWebView, const Value& answer, const Value& reason);

    Callback<const Value&> _cb;
    DialogFailureCallback _cbFailed;
};

} // namespace TidbitEngine
