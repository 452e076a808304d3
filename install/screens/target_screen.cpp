/*
 * Asks for the drive and directory to install to and checks both before handing them over. One
 * install_target travels through the entry functions, which edit it in place. The drive comes
 * first, with its free space measured, and then the directory, which is created here if need be.
 * Esc in the directory field goes back to the drive, and Esc in the drive field gives up. The
 * notice shown during copying is drawn here too.
 */
#include "install/screens/target_screen.h"

#include "common/data/brand.h"
#include "common/input/keys.h"
#include "common/input/text_field.h"
#include "common/screen/message_box.h"
#include "common/screen/popup.h"
#include "common/screen/writers.h"
#include "platform/dos/paths.h"
#include "platform/support/formatted.h"
#include "platform/support/text.h"

namespace {

constexpr rectangle FRAME{9, 6, 18, 74};

constexpr text_field_rule DRIVE_RULE{.width = 1,
                                     .pad = true,
                                     .upper_case = true,
                                     .no_blanks = true,
                                     .no_punctuation = true,
                                     .input_required = true,
                                     .completion_required = true};
// Eight characters is the length of a DOS file name without its extension.
constexpr text_field_rule DIRECTORY_RULE{.width = 8,
                                         .pad = true,
                                         .upper_case = true,
                                         .no_blanks = true,
                                         .no_punctuation = true,
                                         .input_required = true};

void draw_target_screen()
{
    clear_screen();
    draw_box_lines(FRAME, box_fill::none);
    print_centered_reverse(FRAME.top, "INSTALLATION MENU");
    print_centered(11, "Enter the Drive to Install the Plenda Software (BWL) on:");
    print_text(12, 41, ":");
    print_centered(14, "Enter the Directory Where the Program Files");
    print_centered(15, "Will be Stored:");
}

// The edge is drawn again first, because the two hints differ in length.
void show_hint(std::string_view hint)
{
    draw_line_chars(FRAME.bottom, 30, 21, FRAME_EDGE);
    print_centered_reverse(FRAME.bottom, hint);
}

void show_drive_error(const rectangle& area, std::string_view title, int col,
                      std::initializer_list<std::string_view> lines)
{
    // Lives until the function ends, so the box stays up until a key has been pressed.
    const popup box{area, current_colors(), if_unsaved::draw};
    print_centered_reverse(area.top, title);
    print_lines(area.top + 2, col, lines);
    print_centered_reverse(area.bottom, "   Press Any Key to Continue   ");
    wait_key();
}

void show_invalid_drive()
{
    show_drive_error(
        {13, 22, 19, 56}, "   INVALID DRIVE   ", 26,
        {"The drive you have chosen", "either does not exist, or", "is invalid for installation."});
}

void show_insufficient_space(std::uint64_t free_bytes)
{
    show_drive_error({13, 19, 23, 61}, "   INSUFFICIENT DISK SPACE   ", 22,
                     {"The drive you have specified does not", "contain enough free space for",
                      "installation of BWL.", "", "You have " + std::to_string(free_bytes) + " bytes free.",
                      "", "BWL requires " + std::to_string(BYTES_NEEDED) + " bytes free."});
}

// Tells the user why a drive is refused. With BYTES_NEEDED at 1500000, exactly that many bytes
// pass and 1499999 bring up the space message.
bool drive_will_do(char drive)
{
    const std::optional<std::uint64_t> free_bytes = drive_free_bytes(drive);
    if (!free_bytes)
        show_invalid_drive();
    else if (*free_bytes < BYTES_NEEDED)
        show_insufficient_space(*free_bytes);
    // An unknown drive counts as 0 bytes and so fails the same test.
    return free_bytes.value_or(0) >= BYTES_NEEDED;
}

bool enter_drive(install_target& target)
{
    show_hint("   ESC to Exit   ");
    repeat_char(16, 34, 12, ' ');
    std::string letter{target.drive};
    const entry_result result = enter_text_field(12, 40, letter, DRIVE_RULE, field_start::show_old);
    // Copied before the result is looked at; after Esc the caller drops the target.
    target.drive = letter[0];
    return result == RESULT_OK;
}

bool enter_directory(install_target& target)
{
    show_hint("   ESC to Restart   ");
    printf_text(16, 34, "%c:\\", target.drive);
    // A directory that cannot be made brings the field back with the refused name still in it, to
    // be corrected.
    while (enter_text_field(16, 37, target.directory, DIRECTORY_RULE, field_start::show_old) == RESULT_OK) {
        // Padding blanks would otherwise become part of the path.
        trim_right(target.directory);
        if (make_target_directory(target))
            return true;
        const region_scope status{STATUS_LINE};
        message_box("COULD NOT CREATE DIRECTORY " + target.path());
    }
    return false;
}

} // namespace

std::optional<install_target> enter_install_target()
{
    draw_target_screen();
    // The target outlives a round, so a drive or directory typed earlier is offered again. The
    // order in the condition keeps a directory from being created on a drive without enough space.
    for (install_target target; enter_drive(target);)
        if (drive_will_do(target.drive) && enter_directory(target))
            return target;
    return std::nullopt;
}

void show_copying_notice()
{
    // Returns without waiting for a key, so the notice stays up while install_files does its work.
    clear_screen();
    draw_box({7, 21, 12, 59});
    print_blink(9, 34, "Copying Files.");
    print_blink(10, 34, "Please Wait...");
    print_reverse(15, 33, "  DISCLAIMER  ");
    print_lines(17, 5,
                {"The Plenda Software program and associated materials are",
                 "available \"as is\" and without warranty as to performance.",
                 formatted("%s and %s disclaim all warranties,", COMPANY_NAME, MAKER_NAME),
                 "expressed or implied, as to the merchantability of the program.",
                 "Neither of them assumes any responsibility for the proper use",
                 "and maintenance of other software programs or the equipment used",
                 "(computer, printer, and monitor) with the Vesk's Plenda", "Software Program."});
}
