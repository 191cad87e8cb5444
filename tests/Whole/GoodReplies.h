#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace Tests {

/// The stand-in's good reply to a script of the game server, such as "BattleComplete.php": what a stand-in in this
/// process answers, with the parameters that the game sends, to a player who may do everything. So a table over the
/// blocks of a reply follows the stand-in as it changes. Raises an error that tells why, when the stand-in refuses.
const nlohmann::json& GoodReplyTo(std::string_view script);

} // namespace Tests
