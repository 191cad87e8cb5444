#include "engine/Facebook/FBQuery.h"

#include "engine/System/ExternalInterfaceExt.h"
#include "platform/Social/NativeSocial.h"
#include "platform/Social/PageSocial.h"

namespace TidbitEngine {
namespace {

std::string IdOf(const Value& row)
{
    if (row["id"].IsNone())
        throw Error("A user without an id.");
    return row["id"].ToText();
}

} // namespace

FBQuery::FBQuery(const FBQueryPlan& plan, Record parameters, FacebookCallback callback, ProgressCallback onProgress)
    : _plan(plan), _callback(std::move(callback))
{
    if (_plan.fills == FBQueryPlan::Fills::User)
        Send(FacebookGraphAPIEvent::GET_USER_DETAILS);
    ImageQueue::Settings queue{.name = std::string(_plan.queueName),
                               .onProgress = std::move(onProgress),
                               .onComplete = {this, &FBQuery::On_Pictures}};
    if (_plan.maxConnections > 0)
        queue.maxConnections = _plan.maxConnections;
    _queue = New<ImageQueue>(std::move(queue));
    try {
        Read(std::move(parameters));
    } catch (const std::exception& error) {
        Send(FacebookGraphAPIEvent::ERROR, error.what());
    }
}

void FBQuery::Read(Record parameters)
{
    const bool isList = _plan.fills != FBQueryPlan::Fills::User;
    if (isList)
        parameters.Set("limit", LIMIT);
    const bool isInPage = !_plan.isMobile && ExternalInterfaceExt::IsAvilable();
    const Social::Answer answer{this, &FBQuery::On_Answer};
    if (isInPage) {
        Social::PageSocial::Current().Api(std::string(_plan.path), answer, parameters);
        return;
    }
    const bool addsToken = _plan.token == FBQueryPlan::Token::Always || _plan.token == FBQueryPlan::Token::OnDesktop;
    if (addsToken) {
        const auto& signIn = Social::NativeSocial::Current().CurrentSignIn();
        if (!signIn)
            throw Error("Nobody is signed in to the network.");
        parameters.Set("access_token", signIn->accessToken);
    }
    Social::NativeSocial::Current().Api(std::string(_plan.path), std::move(parameters), answer);
}

void FBQuery::On_Answer(const Value& result, const Value& failure)
{
    try {
        if (result.IsNone()) {
            const Value& message = Social::FieldOf(Social::FieldOf(failure, "error"), "message");
            if (message.IsNone())
                throw Error("The network's failure has no message.");
            Send(FacebookGraphAPIEvent::ERROR, message);
            return;
        }
        if (_plan.fills == FBQueryPlan::Fills::User)
            AddUser(result);
        else
            AddList(result);
    } catch (const std::exception& error) {
        _queue->Clear();
        Send(FacebookGraphAPIEvent::ERROR, error.what());
        return;
    }
    // Outside the `try`: an empty queue completes at once, and what the owner then does is none of this read's.
    _queue->Start();
}

void FBQuery::AddUser(const Value& row)
{
    Ref<Sprite> picture = PictureOf(row);
    std::optional<FBCurrency> currency;
    if (const Value& given = row["currency"]; !given.IsNone()) {
        currency.emplace(given["currency_offset"].ToUnsigned(), given["usd_exchange"].ToNumber(),
                         given["usd_exchange_inverse"].ToNumber(), given["user_currency"].ToText());
    }
    FBUserInfo::User(New<FBUser>(IdOf(row), row["first_name"].ToText(), row["last_name"].ToText(), std::move(picture),
                                 row["locale"].ToText(), row["email"].ToText(), std::move(currency)));
}

void FBQuery::AddList(const Value& rows)
{
    // The rows join the list only once all of them have been read: a read that fails half-way is repeated whole.
    FBUserInfo::Users users;
    const List& list = rows.AsList();
    for (auto row = list.rbegin(); row != list.rend(); ++row) {
        Ref<Sprite> picture = PictureOf(*row);
        users.push_back(
            New<FBUser>(IdOf(*row), (*row)["first_name"].ToText(), (*row)["last_name"].ToText(), std::move(picture)));
    }
    FBUserInfo::Users& kept =
        _plan.fills == FBQueryPlan::Fills::Friends ? FBUserInfo::Friends() : FBUserInfo::Non_App_Friends();
    kept.insert(kept.end(), users.begin(), users.end());
}

Ref<Sprite> FBQuery::PictureOf(const Value& row)
{
    if (row["picture"].IsNone())
        return nullptr;
    auto holder = New<Sprite>();
    _queue->Append(row["picture"]["data"]["url"].ToText(), holder, IdOf(row));
    return holder;
}

void FBQuery::On_Pictures()
{
    _queue->Clear();
    _queue = nullptr;
    Send(FacebookGraphAPIEvent::USER_DETAILS_COMPLETE);
    _callback = nullptr;
}

void FBQuery::Send(std::string_view type, Value error)
{
    _callback(FacebookGraphAPIEvent(type, Value(), std::move(error)));
}

} // namespace TidbitEngine
