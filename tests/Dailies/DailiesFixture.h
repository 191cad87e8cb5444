#pragma once

#include "tests/Support/CannedGameTest.h"

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "platform/Clips/Clip.h"

namespace Tests {

/// The daily rewards window on canned replies: the player of `LoadAccount`, whose tutorial is done, the window's texts
/// and sounds, and a screen on which windows open. Tasks are set as a reply would set them.
class DailiesFixture : public CannedGameTest
{
protected:
    DailiesFixture();

    /// A row of a `DailyRewards` block.
    struct Task
    {
        std::string id;
        std::uint32_t goal = 5;
        std::uint32_t progress = 0;
        std::uint32_t cash = 0;
        std::uint32_t purrweed = 0;
        std::uint32_t goldfish = 10;
    };
    static Platform::List Block(const std::vector<Task>& tasks);
    static std::string BlockJson(const std::vector<Task>& tasks);
    static void SetTasks(const std::vector<Task>& tasks);

    /// A new screen in place of the last, which takes its windows with it.
    void ShowStreet();
    /// Opens a new window, as the left bar does, and lets it fade in.
    void OpenRewards();
    static TidbitEngine::ObjectGallery& Gallery();
    /// The ids of the rows on the page shown, from the top.
    static std::vector<std::string> ShownIds();
    /// The row of that task, on the page shown.
    static Platform::Clip& Row(std::string_view id);
    /// The face of the row's Claim button, and of Claim all.
    static Platform::Clip& ClaimOf(std::string_view id);
    static Platform::Clip& ClaimAll();
    void ClickClaimOf(std::string_view id);
    static bool IsLit(const Platform::Sprite& claim);
    static bool IsDimmed(const Platform::Sprite& claim);
    static bool IsLoading();
    static std::string PageShown();

    /// Words "removed" into the trail at each "REMOVE_EXCLAMATION".
    void HearRemoveExclamation();
};

/// The first object of that class inside the sprite, at any depth.
Platform::DisplayObject* FindClass(const Platform::Sprite& parent, std::string_view className);

} // namespace Tests
