/*
 * Runs the key readers, the question asked during a job and the weight unit box against a scripted
 * keyboard and a simulated screen. A test queues keys and screen checks with keys() and then calls
 * the reader, which uses the queue up in order. A check placed between two keys therefore sees the
 * screen while the reader is still waiting. Programs that would be started show up in
 * programs.calls.
 */
#include "common/input/keys.h"
#include "common/input/onboard.h"
#include "common/input/weight_unit_box.h"
#include "common/screen/frames.h"
#include "common/screen/ui_flags.h"
#include "platform/dos/database_engine.h"
#include "tests/rig/console_test.h"

#include <cmath>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using key_readers = console_test;

// The alias only gives these tests their own suite name, since GoogleTest names a suite after the
// first argument of TEST_F.
TEST_F(key_readers, choices_by_digit_and_by_letter)
{
    // One queue feeds all four calls. Out of three choices 0, 4 and x are passed over, so the
    // first call returns 2; plus then gives 0 and Esc gives -1.
    keys("04x2", "+", KEY_UP, KEY_ESC);
    for (const int expected : {2, 0, 0x3D00, -1})
        EXPECT_EQ(read_digit_choice(3), expected);

    // A digit counts as a position in the letters, so 2 returns B, and a small c returns the
    // capital.
    keys("04+z2", "c", KEY_DOWN, KEY_ESC);
    for (const int expected : {int{'B'}, int{'C'}, 0, -1})
        EXPECT_EQ(read_letter_choice("ABC"), expected);
}

TEST_F(key_readers, hot_keys_act_and_the_wait_goes_on)
{
    scribble();
    const video_memory before = console.memory;
    write_bytes("KPLCONF.EXE", "mouse\r\nScreen = CoLoR\r\n");
    programs.child = [](const program_call&) {
        // Drawing over the whole screen makes the comparison with the snapshot fail unless the
        // caller puts the screen back.
        draw_box(WHOLE_SCREEN);
        return 0;
    };
    // The first Esc closes the key list and the second ends the wait. F1, F4 and F10 are handled
    // inside and are not returned.
    keys(KEY_F1, KEY_F4, see(9, 33, " F1 - HELP"), see(18, 33, " F10- ZEV ON BOARD"), KEY_ESC, KEY_F10,
         KEY_ESC);
    EXPECT_EQ(wait_key(), RESULT_ESC);
    EXPECT_THAT(programs.calls, ElementsAre("zevon.exe [zevon]"));
    EXPECT_EQ(console.memory.cells, before.cells);
    EXPECT_EQ(console.memory.cursor, before.cursor);
    EXPECT_TRUE(ui_flags.color_mode);
    EXPECT_EQ(current_colors(), SCREEN_COLORS);
}

TEST_F(key_readers, the_onboard_program_needs_the_screen_saved_and_the_engine_afterwards)
{
    // If the screen cannot be saved, the program is not started, because its output could not be
    // removed again.
    fail_next_save_of(WHOLE_SCREEN);
    keys(acknowledge_no_memory());
    run_onboard_program();
    EXPECT_THAT(programs.calls, IsEmpty());

    use_color();
    db_engine_resident = false;
    try {
        check_engine_resident();
        ADD_FAILURE() << "the program went on";
    } catch (const program_ended& end) {
        EXPECT_EQ(end.exit_code, 255);
    }
    EXPECT_TRUE(shows(12, 25, "  DMS Not Allocated Properly  ", 0x4F));
    EXPECT_TRUE(shows(13, 25, "           Type gozev         ", 0x4F));
}

TEST_F(key_readers, a_key_pressed_during_a_job_is_dropped_and_asked_about)
{
    EXPECT_EQ(check_key_pressed(), RESULT_OK);
    // This Enter was waiting before the question appeared. It must be dropped, so the result comes
    // from the scripted Esc, and F10 must start nothing while the question is open.
    console.typed_ahead = {KEY_ENTER};
    keys(see(14, 31, "A Key Was Pressed"), KEY_F10, KEY_ESC);
    EXPECT_EQ(check_key_pressed(), RESULT_ESC);
    EXPECT_THAT(programs.calls, IsEmpty());
    EXPECT_TRUE(ui_flags.onboard_allowed);
    EXPECT_TRUE(is_blank(WHOLE_SCREEN));
}

TEST(calculator, values_that_fit_a_field)
{
    // Only whole digits count against the width: 99999.9 has five and fits, 100000.0 has six and
    // does not. The sign takes no digit but must be allowed.
    EXPECT_FALSE(value_exceeds_field(99999.9, 5, false));
    EXPECT_FALSE(value_exceeds_field(-99999.9, 5, true));
    EXPECT_FALSE(value_exceeds_field(0.9, 0, false));
    for (const double value : {100000.0, -100000.0, std::nan(""), HUGE_VAL})
        EXPECT_TRUE(value_exceeds_field(value, 5, true)) << value;
    EXPECT_TRUE(value_exceeds_field(-1, 5, false));
}

TEST_F(key_readers, the_weight_unit_box)
{
    use_color();
    mass_unit unit = mass_unit::kilograms;
    // These keys serve three calls: Enter keeps kilograms, 1 picks grams after 4 is passed over,
    // and Esc leaves the unit as it was.
    keys(see(9, 32, "  GRAMS         ", 0x31), see(10, 32, "  KILOGRAMS     ", 0x13), see(11, 30, "3", 0x13),
         KEY_F10, KEY_ENTER, "41", KEY_ESC);
    EXPECT_EQ(select_weight_unit(unit), RESULT_OK);
    EXPECT_EQ(unit, mass_unit::kilograms);
    EXPECT_EQ(select_weight_unit(unit), RESULT_OK);
    EXPECT_EQ(select_weight_unit(unit), RESULT_ESC);
    EXPECT_EQ(unit, mass_unit::grams);

    fail_next_save_of({24, 1, 24, 79});
    keys(acknowledge_no_memory());
    EXPECT_EQ(select_weight_unit(unit), RESULT_OK);
    EXPECT_TRUE(is_blank(WHOLE_SCREEN));
    EXPECT_THAT(programs.calls, IsEmpty());
}

} // namespace
