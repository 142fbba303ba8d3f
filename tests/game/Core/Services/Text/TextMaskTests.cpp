/*
 * Checks how a mask with "##" placeholders is combined with a list of values, first through the
 * static Compose and then through the component that writes the result to the Text on its own
 * object. The component keeps its mask and values, so changing either one refreshes the shown
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Services/Text/TextMask.h"
#include "Support/GameTest.h"
#include "engine/UI/Text.h"

using Core::Services::Text::TextMask;

namespace {

TEST(TextMask, FillsPlaceholdersInOrderAndDropsTheUnfilled) {
    struct Case {
        std::string mask;
        std::vector<std::string> values;
        std::string shown;
    };
    // Without values the result is empty, fixed text included. A mask without a placeholder shows
    // just the first value. Filling always takes the first "##" in the current text, even one
    // brought in by a value: "##-##" becomes "a##-##", then "ab-##", then "ab-c". Leftover pairs
    // are removed, so "[#####]" ends as "[v#]".
    const std::vector<Case> cases = {
        {"##<sprite=0>", {"12"}, "12<sprite=0>"},
        {"##<sprite=0>", {}, ""},
        {"## of ##!", {"3"}, "3 of !"},
        {"##/##", {"-50", "200"}, "-50/200"},
        {"##", {"1", "2"}, "1"},
        {"   ", {"7", "8"}, "7"},
        {"", {"7"}, "7"},
        {"Wave", {"4"}, "4"},
        {"##-##", {"a##", "b", "c"}, "ab-c"},
        {"x###y", {}, ""},
        {"[#####]", {"v"}, "[v#]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextMask::Compose(c.mask, c.values), c.shown) << "mask '" << c.mask << "'";
    }
}

class TextMaskTest : public GameTests::GameTest {};

TEST_F(TextMaskTest, ShowsTheResultInTheTextOfItsObject) {
    Engine::GameObject* label = Engine::GameObject::CreateUI("Label");
    auto* text = label->AddComponent<Engine::Text>();
    text->SetText("before");
    auto* mask = label->AddComponent<TextMask>();
    EXPECT_EQ(text->text(), "") << "a new mask shows its (empty) values at once";

    mask->SetTextValue("12");
    EXPECT_EQ(text->text(), "12<sprite=0>");
    // The value set earlier is kept and composed again with the new mask. The sprite tag seen
    // before this came from the component's default mask.
    mask->SetMask("Lv ##");
    EXPECT_EQ(text->text(), "Lv 12");

    // With no Text beside it, the component has nowhere to show its result and must accept values
    // without throwing.
    auto* lonely = Engine::GameObject::Create("NoText")->AddComponent<TextMask>();
    EXPECT_NO_THROW(lonely->SetTextValues({"1", "2"}));
}

} // namespace
