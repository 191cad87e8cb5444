/*
 * Sends a request as soon as it is made and hands the reply to the derived class's Deliver, or an
 * error text to the failure callback. The current run keeps the object from the constructor until
 * On_Complete or On_Error releases it. The counters for the order of requests are shared by the
 * requests of one run.
 */
#include "engine/Net/BaseWebRequest.h"

#include "platform/Core/Run.h"
#include "platform/Net/HttpLoader.h"
#include "platform/Net/Url.h"

namespace TidbitEngine {

namespace {

struct RequestOrder : Object
{
    std::uint64_t sent = 0;
    std::uint64_t delivering = 0;
};

} // namespace

std::uint64_t BaseWebRequest::DeliveringOrder()
{
    return PerRun<RequestOrder>().delivering;
}

BaseWebRequest::BaseWebRequest(const std::string& address, const Record& query, FailureCallback onFailure,
                               ProgressCallback onProgress, const std::string& method)
    : _onFailure(std::move(onFailure)), _order(++PerRun<RequestOrder>().sent)
{
    const HttpRequest request = Url::Request(Url::Encode(address), query, method);
    _description = HttpLoader::Describe(request);
    // The alternate is the same request, which makes the second attempt a plain repeat.
    HttpLoader::Start({
        .request = request,
        .alternate = request,
        .onComplete = {this, &BaseWebRequest::On_Complete},
        .onFailure = {this, &BaseWebRequest::On_Error},
        .onProgress = std::move(onProgress),
    });
    Run::Current().Keep(*this);
}

void BaseWebRequest::On_Complete(const std::string& reply)
{
    Run::Current().Release(*this);
    RequestOrder& order = PerRun<RequestOrder>();
    // The previous number is put back afterwards, also after an exception. If request 3 is
    // delivered inside the delivery of 5, the order reads 3 and then 5 again.
    const std::uint64_t outer = std::exchange(order.delivering, _order);
    try {
        Deliver(reply);
    } catch (...) {
        order.delivering = outer;
        throw;
    }
    order.delivering = outer;
}

void BaseWebRequest::On_Error(const std::string& reason)
{
    Run::Current().Release(*this);
    Fail("error occured with " + _description + ": " + reason);
}

} // namespace TidbitEngine
