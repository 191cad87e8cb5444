#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What a player sees of the open mail window.
namespace Tests::MailView {

/// The senders of the rows on the page shown, from the top.
std::vector<std::string> Rows();
/// The claim button of the row of that sender: "glowing", "plain" or "dimmed 0.7".
std::string ClaimLook(std::string_view sender);
/// The claim-all button's look, in the same words.
std::string ClaimAllLook();
/// The middle of the row's claim button, as a target to click.
std::string ClaimTarget(std::string_view sender);
/// The page controls' "page of pages", or "none".
std::string Pages();
bool IsLoading();

} // namespace Tests::MailView
