/*
 * Parses rich text, shapes it into glyph pieces and breaks those into lines, checking each stage
 * by what it yields. Parsing turns tags into spans that carry scale, colour or sprite, and leaves
 * what it can't read as a tag in the text. Wrap joins the stages for the line-break test.
 */
#include "engine/base/Text.h"
#include "engine/ui/text/ShapedText.h"
#include "tests/support/CanvasTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using UiText = Testing::CanvasTest;

std::vector<std::string> Wrap(std::string_view text, float ems)
{
    const RichText plain = RichText::Plain(text);
    const ShapedText shaped(plain, {});
    // Lines are ranges of pieces, not of characters. An end one past the last piece maps to the
    // text's length, so the last line keeps its final characters.
    const auto characterAt = [&](int piece) {
        return piece < std::ssize(shaped.Pieces()) ? shaped.Pieces()[piece].character
                                                   : std::ssize(plain.characters);
    };
    std::vector<std::string> lines;
    for (const ShapedText::Line& line : shaped.BreakIntoLines(ems).lines) {
        lines.push_back(Text::Encode(plain.characters.substr(
            characterAt(line.begin), characterAt(line.end) - characterAt(line.begin))));
    }
    return lines;
}

TEST_F(UiText, TagsNestAndNeedNoClosing)
{
    const RichText text =
        RichText::Parse("a<size=50%>b<color=gold>c</size>d<sprite=\"Set\" name=x><size=40>e", 20);
    ASSERT_EQ(text.characters, U"abcd\uFFFCe");
    std::vector<float> scales;
    for (const RichText::Span& span : text.spans)
        scales.push_back(span.scale);
    // With a base size of 20, 50% gives 0.5 and 40 gives 2; the closing size tag returns to 1,
    // while gold, which is not closed, lasts to the end.
    EXPECT_THAT(scales, ElementsAre(1, 0.5f, 0.5f, 1, 1, 2));
    EXPECT_FALSE(text.spans[1].color);
    EXPECT_TRUE(text.spans[5].color);
    EXPECT_EQ(text.spans[4].sprite, "Sprites/Set/x");
}

TEST_F(UiText, WhatIsNoTagStaysText)
{
    for (std::string_view text : {"I <3 you", "a<b>c", "<<>", "<size=big>", "<size=-1>",
                                  "<color=", "<color=nonesuch>", "<sprite>"})
        EXPECT_EQ(Text::Encode(RichText::Parse(text, 20).characters), text);
}

TEST_F(UiText, EveryScriptHasItsGlyphs)
{
    for (const char* text :
         {"Größe", "Выше", "người đỉnh", "ปีนขึ้น", "정상", "のぼる頂上", "山顶", "★"}) {
        const ShapedText shaped(RichText::Plain(text), {});
        EXPECT_FALSE(shaped.Pieces().empty());
        for (const ShapedText::Piece& piece : shaped.Pieces())
            EXPECT_NE(piece.glyph, 0u) << text;
    }
}

TEST_F(UiText, LinesBreakWhereEachScriptAllows)
{
    EXPECT_THAT(Wrap("up the wall\ngo", 4), ElementsAre("up the ", "wall\n", "go"));
    EXPECT_THAT(Wrap("정상까지 올라가세요", 7), ElementsAre("정상까지 ", "올라가세요"));
    // Four characters would fit in 4.2 ems, but the full stop may not begin a line, so the
    // character before it moves down too.
    EXPECT_THAT(Wrap("爬到山顶。", 4.2f), ElementsAre("爬到山", "顶。"));
    EXPECT_THAT(Wrap("赤いガントレット", 6.5f), ElementsAre("赤い", "ガントレット"));
    EXPECT_THAT(Wrap("マグマ・ラン", 5), ElementsAre("マグマ・", "ラン"));
    EXPECT_THAT(Wrap("เวลาหมด", 3), ElementsAre("เวลา", "หมด"));
    // A width below a single glyph still puts one glyph on each line.
    EXPECT_THAT(Wrap("ww", 0.1f), ElementsAre("w", "w"));
}

} // namespace
} // namespace Engine
