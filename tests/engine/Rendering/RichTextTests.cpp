/*
 * Checks how tagged text is split into styled runs, how colour values are read, and what the Text
 * component makes of both. Runs parses at a base size of 40 and Describe shortens each run to a
 * string, so a table can compare whole results. The component test adds a sprite asset, checks raw
 * text, plain text and sprite lookup, then turns rich text off.
 */
#include "Support/EngineTest.h"
#include "engine/Rendering/RichText.h"
#include "engine/Rendering/SpriteAsset.h"
#include "engine/UI/Text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// A compact picture of a run: "text" for plain runs, with markers for style.
std::string Describe(const TextRun& run) {
    if (run.kind == TextRun::Kind::Sprite) {
        // The name is shown when there is one; the index is used only for sprites given by number.
        return "[sprite " + (run.spriteName.empty() ? std::to_string(run.spriteIndex) : run.spriteName) + "]";
    }
    std::string text = run.text;
    text = run.bold ? "*" + text + "*" : text;
    text = run.italic ? "/" + text + "/" : text;
    if (run.hasColor) {
        // Adding 0.5 before the cast rounds to the nearest whole channel value instead of cutting
        // the fraction off.
        const auto channel = [](float v) { return std::to_string(static_cast<int>(v * 255.0f + 0.5f)); };
        text += "{" + channel(run.color.r) + "," + channel(run.color.g) + "," + channel(run.color.b) + "}";
    }
    // 40 has to match the base size that Runs passes to Parse, or every unscaled run would gain a
    // size marker.
    if (run.fontSize != 40.0f) {
        text += "@" + std::to_string(static_cast<int>(run.fontSize));
    }
    return text;
}

std::vector<std::string> Runs(const std::string& text) {
    std::vector<std::string> described;
    for (const TextRun& run : RichText::Parse(text, 40.0f)) {
        described.push_back(Describe(run));
    }
    return described;
}

struct RichCase {
    std::string input;
    std::vector<std::string> runs;
};

TEST(RichText, SplitsTaggedTextIntoStyledRuns) {
    // A nested tag starts a new run that keeps the outer style, so the bold b is still blue. With
    // base size 40, 50% gives 20, and +10 gives 50 because the earlier size tag is already closed.
    // Unknown tags, a sprite tag without a value and an unreadable colour stay in the text, but a
    // closing tag with nothing to close is dropped.
    const std::vector<RichCase> cases = {
        {"<b>Bold</b> plain", {"*Bold*", " plain"}},
        {"<color=#FF0000>red</color>", {"red{255,0,0}"}},
        {"<color=blue>a<b>b</b></color>c", {"a{0,0,255}", "*b*{0,0,255}", "c"}},
        {"<#00FF00><i>go</i>", {"/go/{0,255,0}"}},
        {"##<sprite=0>", {"##", "[sprite 0]"}},
        {"<sprite name=\"coin\"> x<sprite index=3>", {"[sprite coin]", " x", "[sprite 3]"}},
        {"<size=50%>half</size><size=+10>more", {"half@20", "more@50"}},
        {"line<br>next", {"line\nnext"}},
        {"a < b > c", {"a < b > c"}},
        {"<unknown>x<sprite>", {"<unknown>x<sprite>"}},
        {"</b>x<color=nonsense>y", {"x<color=nonsense>y"}},
        {"<B>upper</B>", {"*upper*"}},
    };
    for (const RichCase& test : cases) {
        EXPECT_EQ(Runs(test.input), test.runs) << test.input;
    }
}

TEST(RichText, ColorValuesInEveryForm) {
    // In the short form each digit is doubled, so F00 means FF0000, and alpha is full when not
    // given.
    EXPECT_EQ(RichText::ParseColor("#F00"), Color(1.0f, 0.0f, 0.0f, 1.0f));
    // The last two digits are alpha: hex 80 is 128.
    EXPECT_EQ(RichText::ParseColor("#00FF0080")->a, 128.0f / 255.0f);
    EXPECT_EQ(RichText::ParseColor("\"yellow\""), Color(1.0f, 1.0f, 0.0f, 1.0f));
    // Five digits fit none of the accepted lengths, so the result is empty.
    EXPECT_FALSE(RichText::ParseColor("#12345").has_value());
}

class TextComponentTest : public EngineTests::EngineTest {};

TEST_F(TextComponentTest, KeepsTheRawTextAndResolvesInlineSprites) {
    auto* text = GameObject::CreateUI("Label")->AddComponent<Text>();
    auto* sheet = CreateObject<SpriteAsset>();
    auto* coin = Sprite::CreateShape(SpriteShape::Circle, Color::yellow());
    coin->SetName("coin");
    // The first sprite added gets index 0, which is the one the tag below asks for.
    sheet->Add(coin);
    text->SetSpriteAsset(sheet);

    text->SetText("12<sprite=0> <b>gold</b>");

    EXPECT_EQ(text->text(), "12<sprite=0> <b>gold</b>");
    EXPECT_EQ(text->plainText(), "12 gold");
    // The four runs are "12", the sprite, the space and the bold "gold". The assertion guards the
    // indexing below.
    ASSERT_EQ(text->runs().size(), 4u);
    EXPECT_EQ(sheet->Resolve(text->runs()[1]), coin);
    EXPECT_EQ(sheet->Resolve(text->runs()[0]), nullptr);
    // Switching the setting is enough to change the result; the text need not be set again.
    text->SetRichText(false);
    EXPECT_EQ(text->plainText(), "12<sprite=0> <b>gold</b>");
}

} // namespace
