/*
 * Asks whether a profile is wanted and, if so, walks the user through the questions of the print
 * dialog and prints the copies. ask_questions moves a step number up or down with each answer,
 * while dialog_state keeps the answers and counts between steps. print_job then works the counts
 * off and leaves in them what an abort kept from coming out, so that print_profile can ask again
 * from the comparative question and print the rest. Comparative data leave only a request and a
 * count in the visit.
 */
#include "advisor/screens/print_dialog.h"

#include "advisor/reports/product_information_pages.h"
#include "advisor/reports/profile.h"
#include "advisor/screens/product_information.h"
#include "common/input/keys.h"
#include "common/print/printer_layer.h"
#include "common/screen/frames.h"
#include "common/screen/ui_flags.h"
#include "common/screen/writers.h"
#include "platform/printer_kit/printer_kit.h"

namespace {

// In the order asked: ask_questions goes from one to the next by adding or taking 1, so a copies
// step must stay right behind its question.
enum dialog_step {
    SPECIAL_ADVICE,
    PROFILE_COPIES,
    INFORMATION_QUESTION,
    INFORMATION_COPIES,
    COMPARATIVE_QUESTION,
    COMPARATIVE_COPIES,
};

struct copy_counts {
    int profile = 0;
    int information = 0;
};

struct dialog_state {
    copy_counts to_print;
    answer information = answer::none;
    answer comparative = answer::none;
};

void draw_print_dialog(const product_record& product)
{
    fill_block({10, 1, 22, 79}, ' ');
    draw_screen_rule(MESSAGE_ROW);
    draw_box({11, 4, 15, 75});
    print_color(11, 16, " Note To Appear on Bottom of Plenda Profile ", TITLE_COLORS);
    print_centered(16, product.product_name);
}

// A count that is not wanted is passed over in the direction of travel, so it hands `last` on.
entry_result ask_step(consultation& visit, dialog_state& dialog, int step, entry_result last)
{
    const auto count_if_wanted = [&](answer wanted, int row, std::string_view label, int& count) {
        if (wanted == answer::yes)
            return enter_copy_count(visit, row, label, count);
        repeat_char(row, 12, 50, ' ');
        // Zero keeps copies from an earlier yes from being printed after the answer has become no.
        count = 0;
        // With the information declined, Previous at step 4 brings step 3, which returns
        // RESULT_PREVIOUS again and so leads to step 2; RESULT_OK here would send the user back to
        // step 4.
        return last;
    };
    switch (step) {
    case SPECIAL_ADVICE:
        return edit_special_advice(visit, last == RESULT_PREVIOUS);
    case PROFILE_COPIES:
        return enter_copy_count(visit, 18, "Number of Profile Copies:", dialog.to_print.profile);
    case INFORMATION_QUESTION:
        return ask_print_product_information(visit, dialog.information);
    case INFORMATION_COPIES:
        return count_if_wanted(dialog.information, 20,
                               "Number of Product Information Copies:", dialog.to_print.information);
    case COMPARATIVE_QUESTION:
        return ask_print_comparative(visit, comparative_place::in_dialog, dialog.comparative);
    default:
        return count_if_wanted(dialog.comparative, 22,
                               "Number of Comparative Copies:", visit.comparative_copies);
    }
}

entry_result ask_questions(consultation& visit, dialog_state& dialog, int step)
{
    entry_result result = RESULT_OK;
    while (step <= COMPARATIVE_COPIES && result != RESULT_ESC) {
        result = ask_step(visit, dialog, step, result);
        step += result == RESULT_PREVIOUS ? -1 : 1;
    }
    ui_flags.prev_field_allowed = false;
    return result;
}

// After an abort the counts say what is left: an interrupted profile is printed again, an interrupted
// copy of the product information is not.
void print_copies(const consultation& visit, const practice_settings& practice, copy_counts& to_print)
{
    for (; to_print.profile > 0; --to_print.profile) {
        // Esc here returns normally, so print_job still ends the job and reports no abort; the
        // questions are not asked again.
        if (check_key_pressed() == RESULT_ESC)
            return;
        show_status("PRINTING PROFILE");
        print_profile_copy(visit, practice);
    }
    while (to_print.information > 0) {
        show_status("PRINTING PRODUCT INFORMATION");
        if (check_key_pressed() == RESULT_ESC)
            return;
        const auto lines = load_product_text(visit);
        if (!lines)
            return;
        --to_print.information;
        print_product_text_pages(*lines);
    }
}

// False when the user aborted at the printer error window.
bool print_job(const consultation& visit, const practice_settings& practice, copy_counts& to_print)
{
    // Nothing to print, or a printer that would not open, also counts as done, so the questions do
    // not come back.
    if (to_print.profile + to_print.information == 0 || !printer_open_or_report(practice.print_quality))
        return true;
    printer_kit_abort_armed = true;
    const copy_counts asked = to_print;
    const int fatal_report = printer_kit_set_abort_point([&] {
        print_copies(visit, practice, to_print);
        // If the sending of a PDF is aborted, none of the copies in it has come out.
        const copy_counts in_job{asked.profile - to_print.profile, asked.information - to_print.information};
        // Set before the job is ended, because an abort while it ends leaves these counts for the
        // next try. With 3 profiles and 2 information copies gone through, a held-back job leaves
        // 3 and 2 to print again; otherwise both are 0.
        to_print = printer_kit_job_held_back() ? in_job : copy_counts{};
        printer_kit_end_job();
    });
    return fatal_report == 0;
}

entry_result print_profile(consultation& visit, const practice_settings& practice)
{
    ui_flags.prev_field_allowed = true;
    draw_print_dialog(visit.current_product);
    // Filled in before the questions, since the prepared advice is built with the name; it stays
    // in the visit afterwards.
    if (visit.pet_name.empty())
        visit.pet_name = "YOUR PET";

    dialog_state dialog;
    entry_result result = ask_questions(visit, dialog, SPECIAL_ADVICE);
    while (result == RESULT_OK && !print_job(visit, practice, dialog.to_print))
        result = ask_questions(visit, dialog, COMPARATIVE_QUESTION);
    printer_close();
    return result;
}

} // namespace

entry_result print_profile_prompt(consultation& visit, const practice_settings& practice,
                                  print_answers& answers)
{
    for (;;) {
        print_text(21, 18, "Do You Wish to Print a Profile?          _  (Y/N)");
        entry_result result = ask_yes_or_no(
            visit, 21, "Print Profile?              TAB - Product Information              ESC to Exit",
            answers.profile);
        if (result != RESULT_OK)
            return result;
        if (answers.profile == answer::yes)
            return print_profile(visit, practice);
        // Previous goes back to the profile question, whose field then shows the N given before.
        result = ask_print_comparative(visit, comparative_place::alone, answers.comparative);
        if (result != RESULT_PREVIOUS)
            return result;
    }
}
