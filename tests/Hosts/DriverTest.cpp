/*
 * Gives text commands to the headless driver and checks both its answers, "ok" or "error" with a
 * reason, and what they did to the game. Buttons call Hear with a word when clicked, and Trail
 * returns these words in order, so a test sees which button was really hit. Time is the host's
 * own, so a wait of an hour does not hold up the run.
 */
#include "tests/Support/CannedHttp.h"
#include "tests/Support/RunTest.h"

#include "hosts/Headless/Driver.h"
#include "platform/Data/Json.h"
#include "platform/Net/HttpLoader.h"
#include "platform/Net/Url.h"
#include "platform/Services/Sound.h"
#include "platform/Text/TextEditor.h"
#include "platform/Tweens/Tween.h"

namespace {

using namespace Platform;
using namespace Tests;

struct NoticeWindow : Sprite
{};

struct DriverTest : RunTest
{
    std::string Do(const std::string& command)
    {
        // Each command gets a new driver, so nothing that lasts from one command to the next may
        // live in it. The lambda reads isBusy when the driver asks, not when it is made.
        return Hosts::Driver(Host(), [&] { return isBusy; }).Execute(command);
    }

    Ref<Sprite> AddButton(Sprite& parent, const Rect& rect, const std::string& word)
    {
        auto button = AddBox(parent, rect);
        // The buttons share this name, so a test picks one by number or by its label.
        button->SetName("closeBtn");
        button->SetOnePiece(true);
        button->OnClick(Hear(word));
        const auto label = button->AddChild(New<TextField>());
        label->SetSize(rect.width, rect.height);
        label->SetText("Close " + word);
        return button;
    }

    bool isBusy = false;
};

TEST_F(DriverTest, FindsTargetsInTheTopmostWindowFirst)
{
    AddButton(TheStage(), {0, 0, 50, 20}, "screen");
    AddButton(*TheStage().AddChild(New<NoticeWindow>()), {100, 0, 50, 20}, "lower");
    const auto top = TheStage().AddChild(New<NoticeWindow>());
    AddButton(*top, {200, 0, 50, 20}, "hidden")->SetVisible(false);
    AddButton(*top, {300, 0, 50, 20}, "first");
    AddButton(*top, {500, 0, 50, 20}, "second");

    // Counting goes from the topmost window down and skips the hidden button: first, second,
    // lower, screen. The class name lands on a button of the topmost window, and 5,5.5 is a point
    // on the stage, inside the screen button.
    for (const char* target :
         {"closeBtn", "closeBtn#2", "closeBtn#3", "closeBtn#4", "\"Close lower\"", "NoticeWindow", "5,5.5"})
        EXPECT_EQ(Do(std::string("click ") + target), "ok") << target;
    EXPECT_EQ(Trail(), "first second lower screen lower first screen");
    EXPECT_EQ(Do("click closeBtn#5"), "error closeBtn#5 is missing");
    EXPECT_EQ(Do("click \"Close hidden\""), "error \"Close hidden\" is missing");
}

TEST_F(DriverTest, ClicksOnlyWhatAPlayerCouldReach)
{
    const auto button = AddButton(TheStage(), {0, 0, 100, 20}, "button");
    // The middle of the button, at 50, is covered, but 80 to 100 is free, and the click must find
    // it.
    const auto cover = AddBox(TheStage(), {0, 0, 80, 20});
    cover->SetName("cover");
    EXPECT_EQ(Do("click closeBtn"), "ok");
    cover->SetWidth(100);
    EXPECT_EQ(Do("click closeBtn"), "error closeBtn is covered by cover/Shape");
    EXPECT_EQ(Do("hover \"Close button\""), "error \"Close button\" is covered by cover/Shape");
    // The cover now lets the pointer through, so a press and release aimed at it click the button
    // below.
    cover->IgnorePointer();
    EXPECT_EQ(Do("press cover"), "ok");
    EXPECT_EQ(Do("release cover"), "ok");
    EXPECT_EQ(Trail(), "button button");
    button->IgnorePointer();
    EXPECT_EQ(Do("click closeBtn"), "error closeBtn ignores the pointer");
    button->SetX(-500);
    EXPECT_EQ(Do("until closeBtn 5"), "error closeBtn did not show within 5 ms");
    EXPECT_EQ(Do("click closeBtn"), "error closeBtn is off the stage");
}

TEST_F(DriverTest, WaitsUntilATargetShowsAndTheGameIsAtRest)
{
    isBusy = true;
    // Delays are in seconds, the driver's times in milliseconds. The button shows at 5000 but the
    // game is busy until 7000, so the limit of 6000 runs out first.
    Tween::DelayedCall(TheStage(), 5, {&TheStage(), [&] { AddButton(TheStage(), {0, 0, 50, 20}, "9"); }});
    Tween::DelayedCall(TheStage(), 7, {&TheStage(), [&] { isBusy = false; }});
    EXPECT_EQ(Do("until \"Close 9\" 6000"), "error \"Close 9\" did not show within 6000 ms");
    EXPECT_EQ(Do("until \"Close 9\""), "ok");
    EXPECT_EQ(Now(), 7000);
    EXPECT_EQ(Do("wait 3600000"), "ok");
    EXPECT_EQ(Now(), 3'607'000);
}

TEST_F(DriverTest, TypesAndDescribes)
{
    const auto field = TheStage().AddChild(New<TextField>());
    field->SetName("nameInputTf");
    field->SetPosition(1.5, 2);
    field->Editor().SetEditable(true);
    // One space ends the command word; the second space and the quote are typed. Shift+Left then
    // selects the x, and Backspace deletes it.
    for (const char* command : {"click nameInputTf", "type  Zoë \"x", "key Shift+Left", "key Backspace"})
        EXPECT_EQ(Do(command), "ok");
    EXPECT_EQ(Do("tree"), R"(ok [{"class":"TextField","name":"nameInputTf","text":" Zoë \"",)"
                          R"("x":1.5,"y":2,"width":100,"height":100}])");
}

TEST_F(DriverTest, LogsRequestsAndSoundsOnce)
{
    CannedHttp network;
    Restart(network.Settings(), {{"Sounds/Meow.ogg", ""}});
    // The number 7 comes back in the log as the text "7".
    HttpLoader::Start({Url::Request("https://a/php/BuyPotion.php", {{"id", 7}, {"name", "A & B"}})});
    Sound("Meow").Play();
    EXPECT_EQ(Do("log"),
              R"(ok {"requests":[{"script":"BuyPotion.php","params":{"id":"7","name":"A & B"}}],"sounds":["Meow"]})");
    EXPECT_EQ(Do("log"), R"(ok {"requests":[],"sounds":[]})");
}

TEST_F(DriverTest, AnswersBadCommandsWithAnError)
{
    // Among these, #0 is an error because counting starts at 1, and the long number does not fit
    // into 64 bits.
    for (const char* command : {"dance", "wait", "wait -5", "wait 99999999999999999999", "click", "click #0", "until",
                                "key Any", "shot", "shot /no/such/folder/a.png"})
        EXPECT_THAT(Do(command), testing::StartsWith("error ")) << command;
}

} // namespace
