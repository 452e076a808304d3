/*
 * Announces the printer test and, once Enter is pressed, runs it as an outside command, followed
 * by one that deletes `eraseme.kpl`. Esc leaves without starting either.
 */
#include "common/print/printer_test.h"

#include "common/input/keys.h"
#include "common/screen/frames.h"
#include "common/screen/writers.h"
#include "platform/dos/interpreter.h"

void draw_printer_test_box(int prompt_row)
{
    const color_scope colors{BOX_COLORS};
    draw_box({7, 21, 18, 61});
    print_lines(9, 24,
                {"To ensure that the printer driver", "you have selected will work",
                 "properly with your printer, a test", "will now be run.  Please make sure",
                 "your printer is ON and ONLINE and", "then press ENTER to start the test."});
    // The text takes rows 9 to 14, so the prompt needs a row below them.
    print_color(prompt_row, 28, "   ENTER to Start Test   ", TITLE_COLORS);
}

bool run_printer_test_on_enter()
{
    for (key_code key = console_kit_get_key(); key != KEY_ENTER; key = console_kit_get_key()) {
        if (key == KEY_ESC)
            return false;
        beep();
    }
    // The printed page is the only outcome; none of the test program's messages is to reach the screen.
    run_command("sl_test bwlprt.pdb 1 > NUL", "eraseme.kpl");
    run_command("del eraseme.kpl");
    return true;
}
