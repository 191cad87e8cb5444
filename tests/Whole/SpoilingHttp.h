#pragma once

#include "BlockSpoiling.h"

#include "hosts/Headless/PacedHttp.h"
#include "hosts/Native/CurlHttp.h"

#include <set>
#include <utility>

namespace Tests {

/// What can go wrong with a reply.
enum class Fault
{
    Refused,     ///< Nobody listens where the script should be.
    NoAnswer,    ///< The request goes out, and nothing ever comes back.
    ServerError, ///< HTTP 500.
    EmptyBody,
    NotJson,     ///< A page of text where the reply should be.
    CutOff,      ///< The first half of the good reply.
    EmptyObject, ///< `{}`.
    WrongTypes,  ///< The good reply, with each value swapped for one of another type.
};

std::string_view NameOf(Fault fault);

/// The real network, on which the replies of one script go wrong in one way. The real replies are waited for as
/// long as they take, so a run on it needs no patience of its own.
class SpoilingHttp : public Platform::Http
{
public:
    SpoilingHttp() : _paced(_network, std::chrono::seconds(10)) {}

    /// Spoils the replies to the addresses that end in `script`, such as "SellPurrweed.php"; none when it is empty.
    void Spoil(std::string script, Fault fault)
    {
        _script = std::move(script);
        _fault = fault;
        _block.clear();
    }
    /// Spoils one block of the good replies to that script, and leaves the rest of them as they are.
    void Spoil(std::string script, std::string block, Spoiling spoiling)
    {
        _script = std::move(script);
        _block = std::move(block);
        _spoiling = spoiling;
    }
    void Heal() { _script.clear(); }

    /// How many requests to the spoiled script went out since the last call; of a block, how many replies held it
    /// as the spoiling could change it.
    int TakeHits() { return std::exchange(_hits, 0); }
    /// Every value of `token` or `access_token` that a request has carried.
    const std::set<std::string>& Secrets() const { return _secrets; }

    void Start(int transfer, const Platform::HttpRequest& request) override;
    void Cancel(int transfer) override;
    std::vector<Platform::HttpNews> Poll() override;

private:
    void NoteSecrets(const Platform::HttpRequest& request);
    bool IsSpoiled(const Platform::HttpRequest& request) const;
    void SpoilReply(Platform::HttpReply& reply) const;
    void SpoilBlockOf(Platform::HttpReply& reply);

    Hosts::CurlHttp _network;
    Hosts::PacedHttp _paced;
    std::string _script;
    Fault _fault = Fault::Refused;
    std::string _block; ///< Empty when the whole reply goes wrong.
    Spoiling _spoiling = Spoiling::Dropped;
    std::set<int> _spoiled;
    int _hits = 0;
    std::set<std::string> _secrets;
};

} // namespace Tests
