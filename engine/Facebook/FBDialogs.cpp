#include "engine/Facebook/FBDialogs.h"

#include "platform/Data/Texts.h"
#include "platform/Social/NativeSocial.h"
#include "platform/Social/PageSocial.h"
#include "platform/Social/WebView.h"

namespace TidbitEngine {
namespace {

std::vector<std::string> Recipients(const Value& to)
{
    std::vector<std::string> ids;
    if (to.GetKind() == Value::Kind::List) {
        for (const Value& id : to.AsList())
            ids.push_back(id.ToText());
    } else if (!to.IsNone()) {
        ids.push_back(to.ToText());
    }
    return ids;
}

} // namespace

void FBDialogs::Hold(Callback<const Value&> success, DialogFailureCallback failure)
{
    _cb = std::move(success);
    _cbFailed = std::move(failure);
}

void FBDialogs::OpenInPage(const std::string& method, const std::string& display, Record parameters, Yield yield)
{
    parameters.Set("method", method);
    if (!display.empty())
        parameters.Set("display", display);
    Social::PageSocial::Current().Ui(parameters, AnswerFor(yield));
}

void FBDialogs::AskGraph(const std::string& path, Record parameters, Yield yield)
{
    Social::NativeSocial::Current().Api(path, std::move(parameters), AnswerFor(yield));
}

void FBDialogs::OpenInWebView(Stage& stage, const std::string& path, Record parameters, Yield yield)
{
    auto webView = stage.AddChild(New<Social::WebView>());
    webView->SetViewport({0, 0, Stage::WIDTH, Stage::HEIGHT});
    try {
        Social::NativeSocial::Current().Dialog(path, *webView, std::move(parameters), AnswerFor(yield, true));
    } catch (...) {
        webView->Close();
        throw;
    }
}

Social::Answer FBDialogs::AnswerFor(Yield yield, bool isInWebView)
{
    return {this, [this, yield, isInWebView](const Value& answer, const Value& reason) {
                On_Answer(yield, isInWebView, answer, reason);
            }};
}

void FBDialogs::On_Answer(Yield yield, bool isInWebView, const Value& answer, const Value& reason)
{
    const Callback<const Value&> success = std::exchange(_cb, nullptr);
    const DialogFailureCallback failure = std::exchange(_cbFailed, nullptr);
    if (answer.IsNone()) {
        // Only a web view tells why it closed; a page or a read without an answer calls nothing.
        if (isInWebView)
            failure(reason);
        return;
    }
    if (answer.GetKind() == Value::Kind::Record && answer.AsRecord().Has("error")) {
        failure(answer["error"]);
        return;
    }
    switch (yield) {
    case Yield::Recipients: success(answer.GetKind() == Value::Kind::Record ? answer["to"] : Value()); break;
    case Yield::Nothing: success(Value()); break;
    case Yield::Answer: success(answer); break;
    }
}

Callback<const Value&> FBDialogs::ForRecipients(RecipientsCallback success)
{
    if (!success)
        return nullptr;
    return Callback<const Value&>::Unowned(
        [success = std::move(success)](const Value& to) { success(Recipients(to)); });
}

Callback<const Value&> FBDialogs::ForNothing(Callback<> success)
{
    if (!success)
        return nullptr;
    return Callback<const Value&>::Unowned([success = std::move(success)] { success(); });
}

Record FBDialogs::RequestOf(const std::vector<std::string>& ids, const std::string& title, const std::string& message,
                            const ExcludedIds& excludeIds)
{
    Record parameters{{"title", title}, {"message", message}, {"to", JoinedIds(ids)}};
    if (excludeIds)
        parameters.Set("excludeIds", IdList(excludeIds));
    return parameters;
}

Value FBDialogs::JoinedIds(const std::vector<std::string>& ids)
{
    return Join(ids, ',');
}

Value FBDialogs::IdList(const ExcludedIds& ids)
{
    if (!ids)
        return Value();
    List list;
    for (const auto& id : *ids)
        list.emplace_back(id);
    return list;
}

} // namespace TidbitEngine
