/*
 * Prints jobs through the printer layer and checks what reaches the port, a PDF file or a spool
 * command, including what happens when delivery fails. A job runs from printer_open through the
 * print calls to printer_close, and problems on the way open the error window, which the scripted
 * keys answer. The environment variable LPT1 chooses the destination: a path, a command after a
 * bar, or PDF files in printouts when it is unset. Some tests change it between jobs.
 */
#include "common/print/printer_error_window.h"
#include "common/print/printer_layer.h"
#include "platform/printer_kit/direct_print.h"
#include "platform/printer_kit/printer_kit.h"
#include "tests/rig/console_test.h"
#include "tests/rig/printing.h"

#include <fcntl.h>
#include <sys/stat.h>

using namespace std::string_literals;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

class printing : public console_test {
protected:
    printing() { install_printer(); }
    // A test may stop with a job still open, so the job is dropped here before the next test
    // begins.
    ~printing() override { printer_kit_abort(); }

    static void print_job(const std::string& text)
    {
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(printer_open('D'));
        printer_print(text);
        printer_close();
    }

    std::function<void()> see_error_window() { return see(4, 31, "  PRINTER ERROR!  "); }
};

TEST_F(printing, fonts_centring_and_control_codes)
{
    ASSERT_TRUE(printer_open('D'));
    // Twenty characters centred in 80 columns get 30 blanks in front; the line end is not counted.
    printer_print_centered(80, "twenty characters ..\n");
    printer_newlines(0);
    printer_set_bold(true);
    printer_printf("%s", "bold ");
    printer_set_compressed(true);
    printer_print("both ");
    printer_set_bold(false);
    printer_print("small");
    printer_set_compressed(false);
    // The tab runs to the next multiple of eight, giving seven blanks after a. Escape and the
    // other control characters come out as question marks, so text cannot switch printer modes.
    printer_print("\na\tb\x1b@\x0e\x7f");
    printer_close();
    EXPECT_EQ(printed_text(), std::string(30, ' ') + "twenty characters ..\n"
                                                     "<b>bold <c>both</b> small</c>\n"
                                                     "a       b?@??\n<page>\n");
}

TEST_F(printing, nothing_runs_off_the_paper_and_no_blank_page_is_added)
{
    // Blanks beyond column 80 are dropped without starting a line, while a visible character there
    // wraps.
    const std::string full(80, 'x');
    print_job(full + "   \n" + full + "y\n\f");
    EXPECT_EQ(printed_text(), full + '\n' + full + "\ny\n<page>\n");
    print_job("first" + std::string(61, '\n') + "last\n  next" + std::string(70, '\n'));
    EXPECT_EQ(printed_text(), "first" + std::string(61, '\n') + "last\n<page>\n  next\n<page>\n");
    print_job(" \n\f");
    EXPECT_THAT(files_in("."), testing::ElementsAre("bwlprt.pdb"));
}

TEST_F(printing, each_language_starts_from_a_reset_and_has_its_own_codes)
{
    // The s suffix keeps the zero bytes inside the codes; as plain literals those strings would
    // end at the first one.
    const struct {
        std::string model, reset, draft_plain, letter_quality_all_on;
    } languages[]{
        {"FX-286", "\033@", "\033x\0\033F\022\033-\0"s, "\033x\1\033k\2\033E\017\033-\1"},
        {"Proprinter", "\030", "\033I\0\033F\022\033-\0"s, "\033I\2\033E\017\033-\1"},
        {"DeskJet 500", "\033E\033&l2a0o6d0l0E", "\033(s0t1Q\033(s0B\033(s10h12V\033&d@",
         "\033(s3t2Q\033(s3B\033(s16.67h8.5V\033&k7.05H\033&d0D"},
    };
    for (const auto& language : languages) {
        shell("rm -f lpt1.prn; " + shell_quoted(program_path("bwlsave")) + " P " + language.model);
        // The backspace becomes a second pass over the line: carriage return, one blank to skip a,
        // then the underscore beneath b.
        print_job("ab\b_");
        ASSERT_TRUE(printer_open('N'));
        {
            // The guards live in an inner block so that the modes end before the job is closed.
            const bold_print bold;
            const compressed_print compressed;
            const underlined_print underlined;
            printer_print("fine");
        }
        printer_close();
        const std::string bytes = bytes_of("lpt1.prn");
        EXPECT_THAT(bytes, StartsWith(language.reset));
        EXPECT_THAT(bytes,
                    HasSubstr("\r\n\r\n\r\n\r\n" + language.draft_plain + "ab\r _\r\f" + language.reset));
        EXPECT_THAT(bytes, HasSubstr(language.letter_quality_all_on + "fine"));
    }
}

TEST_F(printing, jobs_become_pdf_files_that_never_overwrite_or_go_to_a_command)
{
    unsetenv("LPT1");
    // Parentheses and backslashes delimit and escape strings in PDF, so they must survive as text.
    // Bytes 82 and C4 are é and a horizontal line in code page 437; the line comes out as a
    // hyphen.
    print_job("(one) \\ caf\x82 \xC4\fpage two");
    print_job("second job");
    EXPECT_THAT(files_in("printouts"), SizeIs(2));
    EXPECT_THAT(pdf_text(),
                testing::ContainsRegex("^\\(one\\) \\\\ café -\n?\fpage two\n?\fsecond job\n?\f$"));

    write_script("spool", "mkdir \"$1\"; cat > \"$1/job.pdf\"; echo request id");
    // The script must receive the dollar sign and semicolon unchanged as its first argument. A
    // shell would expand the name and end the command there.
    setenv("LPT1", "|./spool  $queue;", 1);
    print_job("spooled");
    EXPECT_THAT(pdf_text("$queue;"), StartsWith("spooled"));
}

TEST_F(printing, a_port_that_comes_back_gets_the_whole_job_and_the_window_goes)
{
    use_color();
    scribble();
    const video_memory before = console.memory;
    setenv("LPT1", "later/port", 1);
    // These keys were typed before the window opened. If they were not dropped, i or a would
    // answer it.
    console.typed_ahead = {'T', 'i', 'a'};
    keys(see(4, 31, "  PRINTER ERROR!  ", 0x74), see(19, 28, "as Soon as it is On Line.", 0x4F),
         no_key_in_time{}, "x");
    // The link makes the port writable while the window is open. When no key comes in time the job
    // is tried again, and it must arrive from its beginning.
    keys(
        see_error_window(), [] { shell("mkdir later; ln -s ../lpt1.prn later/port"); }, no_key_in_time{});
    print_job("whole");
    EXPECT_EQ(printed_text(), "whole\n<page>\n");
    EXPECT_EQ(console.memory.cells, before.cells);
}

TEST_F(printing, a_failure_at_delivery_is_reported_and_tried_again)
{
    // The command fails until the directory queue exists, so the error shows up only when the
    // finished job is handed over.
    write_script("spool", "test -d queue && cat > queue/job.pdf");
    setenv("LPT1", "|./spool", 1);
    keys(
        see_error_window(), [] { mkdir("queue", 0777); }, no_key_in_time{});
    print_job("spooled");
    EXPECT_THAT(pdf_text("queue"), StartsWith("spooled"));

    unsetenv("LPT1");
    // Being optional, the full disk can be ended from inside the key script. At that moment no
    // partial file may remain in printouts.
    std::optional<disk_full_after> full{200};
    const auto make_room = [&] {
        full.reset();
        EXPECT_THAT(files_in("printouts"), IsEmpty());
    };
    keys(see_error_window(), make_room, no_key_in_time{});
    print_job("filed");
    EXPECT_THAT(pdf_text(), StartsWith("filed"));
}

TEST_F(printing, ignoring_goes_on_and_aborting_returns_to_the_abort_point_or_ends_the_program)
{
    mkfifo("nobody_reads", 0666);
    setenv("LPT1", "nobody_reads", 1);
    // One answer covers both pages; a second window would find no key in the script.
    keys(see_error_window(), "i");
    print_job("one\ftwo\f");
    EXPECT_TRUE(is_blank(WHOLE_SCREEN));

    // This time the reader goes away after the port has been opened.
    const int reader = open("nobody_reads", O_RDONLY | O_NONBLOCK);
    ASSERT_TRUE(printer_open('D'));
    printer_print("begun");
    close(reader);
    // Arming makes the abort return to the abort point below with 0x30. Without it, as in the last
    // check, the same code ends the program.
    printer_kit_abort_armed = true;
    keys(see_error_window(), KEY_CTRL_Z);
    EXPECT_EQ(printer_kit_set_abort_point(printer_form_feed), 0x30);
    printer_close();
    EXPECT_TRUE(is_blank(WHOLE_SCREEN));

    // The statement runs in a child process, so its queued key and its exit do not touch this
    // test.
    EXPECT_EXIT((keys("a"), print_job("unarmed")), testing::ExitedWithCode(0x30), "");
}

TEST_F(printing, a_slow_command_is_ended_with_its_children_by_an_abort_but_not_by_ignoring)
{
    mkfifo("alive", 0666);
    // The waiting loop is a child of the script, so ending the script alone would leave it alive
    // to write its second line once go appears. Testing for spool lets the loop finish when the
    // test files are removed.
    write_script("spool",
                 "(echo begun; while test -e spool -a ! -e go; do sleep 0.02; done; echo printed) > alive");
    setenv("LPT1", "|./spool", 1);
    for (const auto& [answer, heard] : {std::pair{"a", "begun\n"}, {"i", "begun\nprinted\n"}}) {
        std::remove("go");
        // The reader must exist before the script opens the pipe for writing. Closing the listener
        // later waits until the last writer is gone, which makes the comparison independent of
        // timing.
        FILE* listener = popen("cat alive > heard", "r");
        ASSERT_TRUE(printer_open('D'));
        printer_print("slow");
        printer_kit_abort_armed = true;
        keys(see_error_window(), answer);
        printer_kit_set_abort_point(printer_kit_end_job);
        write_bytes("go", "");
        pclose(listener);
        EXPECT_EQ(bytes_of("heard"), heard);
    }
}

TEST_F(printing, text_can_go_straight_to_the_first_port)
{
    EXPECT_TRUE(console_kit_printer_printf("%d lbs.", 12));
    EXPECT_EQ(printed_text(), "12 lbs.\n<page>\n");
    // Writes to this device fail as on a full disk; the direct call reports that by returning
    // false and asks for no key.
    setenv("LPT1", "/dev/full", 1);
    EXPECT_FALSE(console_kit_printer_printf("lost"));
}

TEST_F(printing, without_memory_the_window_stays_and_a_text_is_left_out)
{
    fail_next_save_of({4, 17, 20, 63});
    keys(acknowledge_no_memory());
    for (const int flags : {0x110, 0x110, 0})
        printer_error_handler("", "", flags);
    EXPECT_TRUE(shows(24, 1, "Not Enough Memory to Save Window."));
    EXPECT_TRUE(mentions("PRINTER ERROR!"));

    ASSERT_TRUE(printer_open('D'));
    // Seventy-seven characters and the terminating zero need 78 bytes. Only this text is lost, and
    // the job goes on.
    fail_next_allocation_of(78);
    printer_printf("%77s", "lost");
    printer_printf("kept");
    printer_close();
    EXPECT_EQ(printed_text(), "kept\n<page>\n");
}

} // namespace
