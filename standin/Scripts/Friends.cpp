/*
 * Fills squad slots, counts invitations, and sends and opens gifts, all with friends from the
 * catalogue. A sent gift is only noted among the day's gifted friends, while an opened one leaves
 * the player's mail and restores stamina.
 */
#include "standin/Scripts/Actions.h"

namespace StandIn::Actions {
namespace {

const Row& NamedFriend(const Call& call, const std::string& id)
{
    const auto& friends = Catalogue().friends.Rows();
    const auto found = std::ranges::find(friends, id, [](const Row& row) { return std::to_string(row.GetId()); });
    // The friend must be both in the catalogue and in the list that came with the request. Ids are
    // compared as text, so one that is no number simply matches nothing.
    Require(found != friends.end() && call.query.List("friendsIds").contains(id), Status::Unknown,
            "There is no such friend.");
    return *found;
}

/// The game may not know yet that the stamina has come back. The gift then waits, and the reply tells it.
void Open(Player& player, const Row& sender)
{
    // Rest is checked first, so that a rested player's gift stays in the mail. ClaimAllGifts comes
    // through here for each sender, so once one gift has filled the stamina, the others are kept.
    if (!player.IsRested() && player.mail.erase(sender.GetId()) > 0)
        player.RestoreStamina(Catalogue().gifts.Find(sender["gift"])["amount"]);
}

} // namespace

void FillSquadSlot(Call& call)
{
    Player& player = call.player;
    const Row& slot = call.Chosen(Catalogue().squadSlots, "unlockId");
    const Row& member = NamedFriend(call, call.query.Word("memberId"));
    player.RequireLevel(slot["unlockLevel"]);
    Require(!player.HasInSquad(member), Status::NotNow, "That friend is in the squad already.");
    // Only the first filling of a slot costs goldfish; replacing its member is free.
    if (!player.squad.contains(slot.GetId()))
        player.PayGoldfish(slot["cost"]);
    player.squad[slot.GetId()] = member.GetId();
}

void CountInvites(Call& call)
{
    call.player.CountDeed("Invite", call.query.Number("friendCount", 1, Tuning::MOST_INVITES));
}

void SendGifts(Call& call)
{
    call.player.RequireLevel(call.Chosen(Catalogue().gifts, "item_id")["lvlUnlocked"]);
    const std::set<std::string> receivers = call.query.List("receiver_ids");
    Require(!receivers.empty(), Status::Malformed, "A gift needs a receiver.");
    for (const std::string& receiver : receivers) {
        // One receiver who has had a gift today refuses the whole call, including the gifts to the
        // others.
        const bool isFirst = call.player.today.giftedFriends.insert(NamedFriend(call, receiver).GetId()).second;
        Require(isFirst, Status::NotNow, "That friend has had a gift today.");
    }
}

void ClaimGift(Call& call)
{
    const Row& sender = call.Chosen(Catalogue().friends, "senderId");
    Require(call.player.mail.contains(sender.GetId()), Status::Unknown, "There is no gift from that friend.");
    Open(call.player, sender);
}

void ClaimAllGifts(Call& call)
{
    for (const Row& sender : Catalogue().friends.Rows())
        Open(call.player, sender);
}

} // namespace StandIn::Actions
