// How buttons draw: the label in fnt_Large, orange, centred on its point, then the picture over it;
// the settings are global, so the pause buttons' vertical centring stays for the labels drawn in
// later frames, and "Game Over" of object2761 takes whatever the last drawing left.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "screens_support.h"

namespace {

using testing_support::realGame;
using testing_support::TestWorld;

// The label colour each button sets for itself; the tests compare against it to tell a set colour
// from one inherited from earlier drawing.
constexpr engine::Colour kOrange{255, 160, 64};

// Gives the first text command that matches exactly, or nullptr when nothing drew that text. The
// result points into the world's own command list, so it is looked up again after each further
// frame instead of being kept.
const engine::DrawCommand* textCommand(TestWorld& t, const std::string& text) {
    for (const auto& c : t.world.draw().commands())
        if (c.type == engine::DrawCommand::Type::Text && c.text == text) return &c;
    return nullptr;
}

TEST(ButtonDrawing, LabelThenPictureWithTheLastSettingsAndTheVerticalAlignmentLeftAsItWas) {
    TestWorld t(realGame());
    t.start();
    t.frames(1);
    const auto& commands = t.world.draw().commands();
    const engine::FontId large = t.world.assets().font("fnt_Large");
    // The label and the picture have separate points: for "Singleplayer" they coincide, while the
    // picture of "Quit" stands 16 to the right of its label (484 against 468).
    for (const auto& [label, labelAt, pictureAt] :
         {std::tuple{"Singleplayer", engine::Point{468, 224}, engine::Point{468, 224}},
          std::tuple{"Quit", engine::Point{468, 512}, engine::Point{484, 512}}}) {
        SCOPED_TRACE(label);
        const engine::DrawCommand* text = textCommand(t, label);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->at, labelAt);
        EXPECT_EQ(text->font, large);
        EXPECT_EQ(text->colour, kOrange);
        EXPECT_EQ(text->halign, engine::HAlign::Centre);
        EXPECT_EQ(text->valign, engine::VAlign::Top);
        // Subtracting data() turns the pointer into an index, which works because text points into
        // this same list. A label at index 4 makes next index 5, so the picture must follow its
        // label directly, with no other command between.
        const auto next = commands.begin() + (text - commands.data()) + 1;
        ASSERT_NE(next, commands.end());
        EXPECT_EQ(next->type, engine::DrawCommand::Type::Sprite);
        EXPECT_EQ(next->at, pictureAt);
    }

    t.create("deneme3", 512, 288);
    t.frames(1);
    ASSERT_NE(textCommand(t, "Resume"), nullptr);
    EXPECT_EQ(textCommand(t, "Resume")->valign, engine::VAlign::Middle);
    // A second frame is needed to see the leak: "Resume" left the alignment at Middle, and
    // "Singleplayer", Top in the first check, does not set it back.
    t.frames(1);
    EXPECT_EQ(textCommand(t, "Singleplayer")->valign, engine::VAlign::Middle);
}

TEST(ButtonDrawing, TheRestartCaptionTakesTheSettingsAsTheyStand) {
    TestWorld t(realGame());
    screens_test::startEmpty(t);
    // Red differs from the orange that "Restart" sets, so the caption can only be red by
    // inheriting it.
    t.world.draw().setColour(engine::kRed);
    t.create("object2761", 0, 0);
    t.frames(1);
    ASSERT_NE(textCommand(t, "Game Over"), nullptr);
    EXPECT_EQ(textCommand(t, "Game Over")->colour, engine::kRed);
    EXPECT_EQ(textCommand(t, "Restart")->colour, kOrange);
    t.frames(1);
    EXPECT_EQ(textCommand(t, "Game Over")->colour, kOrange) << "the next frame inherits its own settings";
}

// The texts each game-over button draws, in order: the caption first where it has one, then its
// label.
TEST(ButtonDrawing, GameOverButtonsDrawTheirCaptionAndLabelWhereTheyStand) {
    using Texts = std::vector<std::pair<std::string, engine::Point>>;
    // Five kinds below share this pair and four share the lone "Restart"; menu111115 has its own
    // entry because its label sits 32 lower, at 416.
    const Texts quitUnderCaption{{"Game Over", {512, 224}}, {"Quit", {512, 544}}};
    const Texts restart{{"Restart", {512, 384}}};
    const std::pair<const char*, Texts> cases[] = {
        {"object2761", {{"Game Over", {512, 224}}, {"Restart", {512, 384}}}},
        {"object27611", {{"Quit", {512, 512}}}},
        {"menu1121", quitUnderCaption},
        {"menu11111", {{"Menu", {512, 384}}}},
        {"menu11211", quitUnderCaption},
        {"menu11212", quitUnderCaption},
        {"menu11213", quitUnderCaption},
        {"menu11214", quitUnderCaption},
        {"menu111111", restart},
        {"menu111112", restart},
        {"menu111113", restart},
        {"menu111114", restart},
        {"menu111115", {{"Restart", {512, 416}}}},
        {"object296", {}},
    };
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(kind);
        // A fresh world for each kind keeps the texts of earlier buttons out of the list.
        TestWorld t(realGame());
        screens_test::startEmpty(t);
        t.create(kind, 0, 0);
        t.frames(1);
        // Pictures are skipped but the order of texts is kept, so a label drawn before its caption
        // fails. For object296 the list must stay empty, which also shows that the instances left
        // by startEmpty draw no text.
        Texts drawn;
        for (const auto& c : t.world.draw().commands())
            if (c.type == engine::DrawCommand::Type::Text) drawn.emplace_back(c.text, c.at);
        EXPECT_EQ(drawn, expected);
    }
}

}  // namespace
