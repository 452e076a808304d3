/*
 * Holds the state of one printer and one print job. Starting reads the database and sets the
 * language, without which characters are dropped. The first character creates the job with the
 * margins of that moment; the layout collects pages, and drive_port() passes them to the port with
 * retries. Finishing sends what is left and clears the settings, while aborting cancels the job
 * first.
 */
#include "platform/printer_kit/printer_kit.h"

#include "platform/dos/environment.h"
#include "platform/printer_kit/port.h"
#include "platform/printer_kit/printer_database.h"
#include "platform/support/text.h"

#include <array>

namespace {

using std::chrono::milliseconds;

// One inch is 4,736,286.72 of the units in which margins are given.
constexpr double LENGTHS_PER_INCH = 65536 * 72.27;

struct print_job {
    page_layout layout;
    // Null until an attempt to open it succeeds; the layout keeps the finished pages meanwhile.
    std::unique_ptr<printer_port> port;
    bool begun = false;          // something shows, and the port has been tried
    bool errors_ignored = false; // by the user's word, for the rest of the job
};

struct kit_state {
    const printer_language* language = nullptr; // null while the kit is not started
    font_request font;
    std::array<std::optional<font_request>, 4> font_slots;
    bool underline = false;
    long top_margin = 0, left_margin = 0;
    std::optional<print_job> job;
};

kit_state kit;

kit_status read_device(const printer_database& database)
{
    const auto maker = database.value("device", "maker");
    const auto printer = database.value("device", "printer");
    const auto port = database.value("device", "port");
    // The names and the port number are published before anything is checked, so they are set even
    // when the device's data proves incomplete.
    printer_kit_maker_name = maker.value_or("").substr(0, LONGEST_PRINTER_NAME);
    printer_kit_printer_name = printer.value_or("").substr(0, LONGEST_PRINTER_NAME);
    printer_kit_port_number = leading_number(port.value_or(""));
    if (!maker || !printer || !port)
        return kit_status::device_data_missing;

    // An unknown model must not count as "not found", which would bar the printer setup that mends it.
    if (!database.has_section("printers"))
        return kit_status::printer_not_found;
    const std::optional<std::string> type = database.value("printers", *printer);
    if (!type)
        return kit_status::printer_data_missing;
    if (type->empty())
        return kit_status::printer_type_data_missing;
    // Set last, so that after any earlier return the kit still counts as not started.
    kit.language = find_printer_language(*type);
    return kit.language ? kit_status::ready : kit_status::printer_type_not_found;
}

page_margins current_margins()
{
    const auto inches = [](long length) { return static_cast<double>(length) / LENGTHS_PER_INCH; };
    return {inches(kit.top_margin), inches(kit.left_margin), inches(printer_kit_bottom_margin),
            inches(printer_kit_right_margin)};
}

text_style current_style()
{
    return {.compressed = kit.font.pitch == font_pitch::seventeen_per_inch,
            .bold = kit.font.weight == font_weight::bold,
            .letter_quality = kit.font.typeface == font_typeface::courier,
            .underlined = kit.underline};
}

std::optional<font_request>* font_slot(int slot)
{
    // Slots count from 1 to 4; any other number gives null.
    return slot >= 1 && slot <= std::ssize(kit.font_slots) ? &kit.font_slots[slot - 1] : nullptr;
}

void drop_job()
{
    // The port has to be told before the job is reset, because the reset destroys it.
    if (kit.job && kit.job->port)
        kit.job->port->cancel();
    kit.job.reset();
}

// Hands the finished pages to the port, opening it if need be, and has it do `step`.
void drive_port(bool (printer_port::*step)(milliseconds))
{
    print_job& job = *kit.job;
    // This may run many times for one step. Pages leave the layout only once there is a port to
    // take them, and taking them empties the list, so a repeated attempt neither loses a page nor
    // adds it twice.
    const auto attempt = [&](milliseconds patience) {
        if (!job.port)
            job.port = open_printer_port(printer_kit_port_number, *kit.language);
        if (!job.port)
            return false;
        for (const printed_page& page : job.layout.take_finished_pages())
            job.port->add_page(page);
        return (*job.port.*step)(patience);
    };

    if (job.errors_ignored) {
        // One go with half a second's patience. The result is dropped, so the user is not asked
        // again during this job.
        try_port(attempt, milliseconds{500});
        return;
    }
    const retry_outcome outcome = retry_while_off_line(attempt);
    // This has to come before drop_job(), which leaves the reference `job` dangling. Callers must
    // not use theirs after drive_port() either.
    job.errors_ignored = outcome == retry_outcome::ignored;
    if (outcome == retry_outcome::aborted) {
        drop_job();
        report_abort();
    }
}

} // namespace

kit_status printer_kit_start(int device)
{
    // Ends any earlier job and clears fonts and margins, so these have to be set after starting.
    printer_kit_finish();
    printer_database database;
    if (!printer_kit_db_open(database, get_variable("SL_PDB").value_or("\\SLATE\\SLATE.PDB")))
        return kit_status::no_database;
    if (device != 1 || !printer_kit_db_select_device(database))
        return kit_status::device_not_found;
    return read_device(database);
}

bool printer_kit_job_held_back()
{
    return kit.job && kit.job->port && kit.job->port->holds_pages_back();
}

void printer_kit_end_job()
{
    // A job that has not begun holds only blanks and line ends, and is dropped without trying the
    // port.
    if (kit.job && kit.job->begun) {
        // Finishes the last page, so that the attempts below find it among the pages to hand over.
        kit.job->layout.end_job();
        drive_port(&printer_port::end_job);
    }
    // Harmless if the user aborted, when the job is already gone.
    kit.job.reset();
}

void printer_kit_finish()
{
    // Sending must come first. With the job gone, the abort has nothing to cancel and only clears
    // the settings.
    printer_kit_end_job();
    printer_kit_abort();
}

void printer_kit_abort()
{
    drop_job();
    kit = {};
    // These two margins live outside `kit`, so resetting it does not reach them.
    printer_kit_bottom_margin = printer_kit_right_margin = 0;
}

void printer_kit_find_font(const font_request& font)
{
    kit.font = font;
}

bool printer_kit_store_font(int slot)
{
    std::optional<font_request>* stored = font_slot(slot);
    if (stored)
        *stored = kit.font;
    return stored != nullptr;
}

bool printer_kit_use_font(int slot)
{
    const std::optional<font_request>* stored = font_slot(slot);
    // False for a slot out of range and for one never filled; the current font then stays.
    if (!stored || !*stored)
        return false;
    kit.font = **stored;
    return true;
}

void printer_kit_set_underline(bool on)
{
    kit.underline = on;
}

void printer_kit_set_top_margin(long length)
{
    kit.top_margin = length;
}

void printer_kit_set_left_margin(long length)
{
    kit.left_margin = length;
}

void printer_kit_print_char(char character)
{
    if (!kit.language)
        return;
    // Margins are read here only. A change made during a job counts from the next job on.
    if (!kit.job)
        kit.job = print_job{page_layout{current_margins()}};
    print_job& job = *kit.job;
    job.layout.put(character, current_style());

    // The port is tried at the first character, so that its trouble reaches the caller who is printing.
    if (job.layout.has_ink() && (!job.begun || character == '\f')) {
        // Marked before the port is driven, since an abort in there destroys the job. Later calls
        // drive the port only at a form feed: a page ended by running out of lines waits for the
        // next one, or for the end of the job.
        job.begun = true;
        drive_port(&printer_port::send_pages);
    }
}

void printer_kit_print_text(std::string_view text)
{
    for (const char character : text)
        printer_kit_print_char(character);
}

void printer_kit_new_line()
{
    printer_kit_print_char('\n');
}

void printer_kit_new_page()
{
    printer_kit_print_char('\f');
}
