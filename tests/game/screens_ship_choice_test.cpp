// The ship choice of every set: which button stands in each slot of each entry room, where it
// leads, and when it acts (level 1's set on the release, every other set on the press and, for a
// key already held on arrival, on the release).
#include <gtest/gtest.h>

#include <string>

#include "screens_support.h"

namespace {

using screens_test::enterWith;
using testing_support::realGame;
using testing_support::TestWorld;

// Indexed by set number minus one, so the order matters: set 1 is rmfirst and set 26, the extra
// one, is room183.
const char* const kEntryRooms[] = {
    "rmfirst",       "rmsecond",     "rmthird",       "rmfourth",      "rmfifth",         "rmsixth",
    "rmseventh",     "rmeighth",     "rmnineth",      "rmtenth",       "rmeleventh",      "rmtwelfth",
    "rmthirdteenth", "rmfourteenth", "rmfifteenth",   "rmsixteenth",   "rmseventeenth",   "rmeighteenth",
    "rmnineteenth",  "rmtwentieth",  "rmtwentyoneth", "rmtwentytwoth", "rmtwentythreeth", "rmtwentyfourth",
    "rmtwentyfifth", "room183"};
// Indexed by slot number minus one; every set answers to the same five keys.
constexpr engine::KeyCode kSlotKeys[] = {8, 18, 13, 37, 39};

// Set 1 asks for zero ones and gets an empty string, so its slot 1 is plain room247, while set 2
// slot 4 is room2501. A negative n would become a huge length in the cast.
std::string ones(int n) { return std::string(static_cast<std::size_t>(n), '1'); }
// Slot s of set n (the extra set is 26): room, 246 + s, then n - 1 ones.
std::string launchRoom(int set, int slot) { return "room" + std::to_string(246 + slot) + ones(set - 1); }

TEST(ShipChoice, EverySlotOfEverySetLeadsToItsOwnLaunchRoom) {
    for (int set = 1; set <= 26; ++set) {
        for (int slot = 1; slot <= 5; ++slot) {
            SCOPED_TRACE("set " + std::to_string(set) + " slot " + std::to_string(slot));
            const engine::KeyCode key = kSlotKeys[slot - 1];
            TestWorld t(realGame());
            t.start();
            enterWith(t, kEntryRooms[set - 1]);
            t.press(key);
            t.frames(1);
            // With the key down for one frame, set 1 must still be in its entry room and the
            // others already in the launch room. This is checked before the release because a
            // launch room can warp on by itself, as room2471 does to rmsecondr1.
            EXPECT_EQ(t.roomName(), set == 1 ? kEntryRooms[0] : launchRoom(set, slot));
            t.release(key);
            t.frames(1);
            // Only set 1 waits for the release, so only there is the room after it the launch
            // room.
            if (set == 1) {
                EXPECT_EQ(t.roomName(), launchRoom(set, slot));
            }
        }
    }
}

TEST(ShipChoice, AKeyHeldOnArrivalActsOnlyWhenReleased) {
    for (int set = 1; set <= 26; ++set) {
        SCOPED_TRACE(kEntryRooms[set - 1]);
        TestWorld t(realGame());
        t.start();
        // The key goes down before the entry room exists, so the buttons there never see a fresh
        // press, only a held key and later its release.
        t.press(8);
        enterWith(t, kEntryRooms[set - 1]);
        // Extra frames with the key still held: a button that acted on a held key would have left
        // the room by now.
        t.frames(3);
        EXPECT_EQ(t.roomName(), kEntryRooms[set - 1]);
        t.release(8);
        t.frames(1);
        EXPECT_EQ(t.roomName(), launchRoom(set, 1));
    }
}

TEST(ShipChoice, TheButtonsOfASetStandInOneColumnUnderTheirNames) {
    // The names are spelled out in slot order because they follow no single count of ones as the
    // room names do: in rmthird the first four contain a 2 and the fifth does not.
    const struct {
        const char* room;
        const char* names[5];
    } cases[] = {
        {"rmfirst", {"menu1111151", "menu11111511", "menu111115111", "menu1111151111", "menu11111511111"}},
        {"rmthird", {"menu111115121", "menu1111151121", "menu11111511121", "menu111115111121", "menu1111151111111"}},
        {"room183",
         {"menu1111151211111111111111112", "menu11111511211111111111111112", "menu111115111211111111111111112",
          "menu1111151111211111111111111112", "menu11111511111111111111111111112"}},
    };
    for (const auto& c : cases) {
        TestWorld t(realGame());
        t.start();
        enterWith(t, c.room);
        for (int slot = 1; slot <= 5; ++slot) {
            SCOPED_TRACE(c.names[slot - 1]);
            const engine::Instance* button = t.world.first(t.kind(c.names[slot - 1]));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->x, 384);
            // Slots are 160 apart from the top edge, so slot 1 is at 0 and slot 5 at 640.
            EXPECT_EQ(button->y, 160 * (slot - 1));
        }
    }
}

}  // namespace
