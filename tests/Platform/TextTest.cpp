/*
 * Checks how a text field measures, wraps, aligns, edits and splits its text. The fixture puts a
 * white field of 200 by 30 at (100, 100) on the stage; tests send clicks, keys and text through
 * the host, and a CHANGE listener writes each new text to the trail. Expected positions are worked
 * out from WidthOf, not from fixed glyph sizes, with a margin of 2 pixels on each side of the
 * field.
 */
#include "tests/Support/RunTest.h"

#include "platform/Display/Keyboard.h"
#include "platform/Text/SplitText.h"
#include "platform/Text/TextEditor.h"

namespace {

using namespace Platform;
using namespace Tests;

struct TextTest : RunTest
{
    TextTest()
    {
        field->SetFormat({.size = 20, .color = 0xFFFFFF});
        field->SetPosition(100, 100);
        field->SetSize(200, 30);
    }

    // Measures in a separate field that is not on the stage. The default size matches the
    // fixture's, and the margins are not included.
    static double WidthOf(const std::string& text, const TextFormat& format = {.size = 20})
    {
        const auto probe = New<TextField>();
        probe->SetFormat(format);
        probe->SetText(text);
        return probe->TextWidth();
    }

    // Gives one string per run. An empty line has no run, so there can be fewer strings than
    // LineCount reports.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const auto& run : field->Layout().Runs())
            lines.push_back(run.text);
        return lines;
    }

    void BeginTyping()
    {
        field->Editor().SetEditable(true);
        field->AddListener(Events::CHANGE, {field.Get(), [this] { Write(field->Text()); }});
        // Near the right edge of the field, so the caret lands behind any short text.
        Host().Click({290, 110});
    }

    void Type(const std::string& text) { Host().Send(Input::Text{text}); }
    void Press(Key key, bool shift = false) { Host().Send(Input::KeyDown{key, shift}); }

    Ref<TextField> field = TheStage().AddChild(New<TextField>());
};

TEST_F(TextTest, IsMeasuredInItsFontOrElseTheGamesOwn)
{
    const double width = WidthOf("Purrweed <b>");
    EXPECT_NEAR(WidthOf("Purrweed <b>", {.size = 10}), width / 2, 1e-9);
    EXPECT_GT(width, WidthOf("Purrweed ") + 20) << "Text is never markup.";
    EXPECT_EQ(WidthOf("Purrweed <b>", {.font = "No Such Font", .size = 20}), width);
    EXPECT_NE(WidthOf("Purrweed <b>", {.font = "DejaVu Sans", .size = 20}), width);

    field->SetText("Purrweed <b>");
    // Only the font is given, so size 20 and white must survive from the constructor. With
    // embedded fonts on, the width is again that of the game's own font.
    field->SetFormat({.font = "DejaVu Sans"});
    field->SetEmbedsFonts(true);
    EXPECT_EQ(field->TextWidth(), width);
    EXPECT_EQ(field->Format().color, 0xFFFFFFU);
}

TEST_F(TextTest, AutoSizeKeepsTheChosenSide)
{
    for (const auto& [autoSize, share] :
         {std::pair(AutoSize::Left, 0.0), {AutoSize::Center, 0.5}, {AutoSize::Right, 1}}) {
        field->SetAutoSize(autoSize);
        // The share marks the point that must not move: 0 is the left edge, 0.5 the middle, 1 the
        // right edge. If a centred field grows by 40, its X falls by 20.
        const double kept = field->X() + field->Width() * share;
        field->AppendText("more ");
        EXPECT_NEAR(field->X() + field->Width() * share, kept, 1e-9);
        EXPECT_NEAR(field->Width(), field->TextWidth() + 4, 1e-9);
        EXPECT_NEAR(field->Height(), field->TextHeight() + 4, 1e-9);
        EXPECT_EQ(field->ScaleX(), 1);
    }
}

TEST_F(TextTest, WrapsAtBlanksAndBreaksOnlyOverlongWords)
{
    // The carriage return and line feed count as one break, so the second line is the empty one.
    field->SetText("one two three\r\n\nmmmmmmmm");
    EXPECT_EQ(field->LineCount(), 3U);

    field->SetWordWrap(true);
    field->SetAutoSize(AutoSize::Center);
    // The margins take 4 of the extra 5 pixels, so five letters fit and a sixth does not.
    field->SetWidth(WidthOf("mmmmm") + 5);
    EXPECT_THAT(Lines(), testing::ElementsAre("one two", "three", "mmmmm", "mmm"));
    EXPECT_EQ(field->LineCount(), 5U);
    EXPECT_NEAR(field->Height(), 5 * field->Layout().LineHeight() + 4, 1e-9);

    // With no room at all, each line still takes one letter, and the blank gets no line of its
    // own: a, b, c.
    field->SetWidth(0);
    field->SetText("ab c");
    EXPECT_EQ(field->LineCount(), 3U);
}

TEST_F(TextTest, IsAlignedAndCutOffInItsBox)
{
    field->SetText("cat");
    const double spare = 196 - WidthOf("cat");
    for (const auto& [align, x] : {std::pair(Align::Left, 0.0), {Align::Center, spare / 2}, {Align::Right, spare}}) {
        field->SetFormat({.align = align});
        EXPECT_NEAR(field->Layout().Runs()[0].box.x, x, 1e-9);
    }
    field->SetFormat({.align = Align::Justify});
    field->SetWordWrap(true);
    field->SetText("a fat cat mmmmmmmmmmm");
    // The words of a justified line are separate runs, so the third, "cat", must end at the right
    // edge.
    EXPECT_NEAR(field->Layout().Runs()[2].box.x, spare, 1e-9);

    field->SetWordWrap(false);
    field->SetText(std::string(60, 'W') + "\nWW\nWW");
    const std::vector<std::uint32_t> pixels = ScreenPixels();
    // Counts the pixels that are not black in a stretch of 50 along one row of the 960-wide
    // screen; the shift drops the top byte. The field covers x 100 to 300 and y 100 to 130, so the
    // last two probes lie just outside it.
    const auto inkIn = [&](int left, int top) {
        return std::count_if(&pixels[top * 960 + left], &pixels[top * 960 + left + 50], [](auto p) { return p << 8; });
    };
    EXPECT_GT(inkIn(250, 112), 0);
    EXPECT_EQ(inkIn(300, 112), 0);
    EXPECT_EQ(inkIn(100, 136), 0);
}

TEST_F(TextTest, ThePlayerEditsAtTheCaret)
{
    Type("lost");
    BeginTyping();
    EXPECT_TRUE(Host().Window().isTyping);
    Type("Zoë🐈");
    // Takes away the whole cat, though it is four bytes long in UTF-8.
    Press(Key::Backspace);
    Press(Key::Left);
    Type("l");
    Press(Key::LineStart);
    // Nothing lies before the caret, so this leaves no entry in the trail. Nor does Enter further
    // down.
    Press(Key::Backspace);
    Press(Key::Delete);
    Press(Key::Right, true);
    Press(Key::Right, true);
    Type("N");
    Press(Key::Enter);
    Press(Key::SelectAll);
    Type("Al");
    EXPECT_EQ(Trail(), "Zoë🐈 Zoë Zolë olë Në Al");

    Host().Click({500, 500});
    Type("lost");
    EXPECT_EQ(field->Text(), "Al");
    EXPECT_FALSE(Host().Window().isTyping);
}

TEST_F(TextTest, ThePointerSelects)
{
    field->SetText("big bad cat");
    // The result is dropped: the call alone leaves the field selectable, while typing waits for
    // SetEditable.
    field->Editor();
    Host().Press({102 + WidthOf("big ") + 2, 110});
    // The drag ends far below the field but still selects up to this x. Both ends lie 2 pixels
    // inside "bad"; 102 is the field's X plus its margin.
    Host().Release({102 + WidthOf("big bad") - 2, 300});
    Host().Hover({105, 110});
    EXPECT_EQ(Host().Window().cursor, Cursor::Text);
    Type("no");
    EXPECT_EQ(field->Text(), "big bad cat") << "It is selectable, but not editable.";

    field->Editor().SetEditable(true);
    Type("fat");
    EXPECT_EQ(field->Text(), "big fat cat");
}

TEST_F(TextTest, LimitsBindThePlayerButNotTheCode)
{
    field->Editor().SetMaxLength(3);
    field->Editor().SetAllowedCharacters("0123456789");
    BeginTyping();
    Type("x");
    // The letter and the line break are dropped first, then the rest is cut to three characters:
    // 123.
    Type("1a\n2345");
    Type("6");
    // Five characters pass the limit of three, and no CHANGE is sent for them. The 7 is refused,
    // but Backspace still works.
    field->SetText("99999");
    Type("7");
    Press(Key::Backspace);
    EXPECT_EQ(Trail(), "123 9999");
}

TEST_F(TextTest, TheCaretStaysWhenAListenerTakesACharacterBack)
{
    field->AddListener(Events::CHANGE, {field.Get(), [&] {
                                            std::string text = field->Text();
                                            std::erase(text, '!');
                                            field->SetText(text);
                                        }});
    BeginTyping();
    Type("ac");
    Press(Key::Left);
    // The text goes from "a!c" back to "ac". The caret must return to just behind the "a"; left at
    // index 2, it would make the next letter give "acb".
    Type("!");
    Type("b");
    EXPECT_EQ(field->Text(), "abc");
}

TEST_F(TextTest, TheCaretBlinksAndStaysInSight)
{
    BeginTyping();
    // Blanks leave no ink, so a lit pixel here can only be the caret. They overflow the field,
    // which must scroll to keep the caret at the right margin.
    Type(std::string(80, ' '));
    EXPECT_EQ(ColorAt(298, 112), 0xFFFFFFU);
    Host().Wait(600);
    EXPECT_EQ(ColorAt(298, 112), 0x000000U);
    field->RemoveFromParent();
    // A caret that went on blinking off the stage would leave a deadline here.
    EXPECT_EQ(Host().Loop().NextDeadline(), NEVER);
}

TEST_F(TextTest, SplitLettersStandWhereTheyStood)
{
    field->SetFormat({.align = Align::Center});
    field->SetText("Wave 12\né");
    field->SetFilters({DropShadow()});
    // Lies above the field, so the split must take the field's place in the order, not the top.
    AddBox(TheStage(), {0, 0, 1, 1});
    const auto split = New<SplitText>(*field);

    EXPECT_EQ(&TheStage().ChildAt(0), split.Get());
    // One child per visible letter: the blank and the line break get none.
    ASSERT_EQ(split->ChildCount(), 7U);
    const auto& last = Cast<TextField>(split->ChildAt(6));
    EXPECT_EQ(last.Text(), "é");
    EXPECT_EQ(last.Filters(), field->Filters());
    EXPECT_NEAR(last.BoundsIn(TheStage()).Center().x, 200, 1e-6);
    EXPECT_NEAR(last.BoundsIn(TheStage()).y, 100 + field->Layout().LineHeight(), 1e-6);

    split->Undo();
    EXPECT_EQ(&TheStage().ChildAt(0), field.Get());
    EXPECT_EQ(split->Parent(), nullptr);
}

} // namespace
