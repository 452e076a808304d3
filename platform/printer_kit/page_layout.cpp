/*
 * Turns a stream of characters into pages of text runs, each run being neighbouring characters of
 * one style on one line. put() acts on control codes and sends the rest through place(), which
 * wraps lines and breaks pages. Finished pages collect until take_finished_pages() empties the
 * list; the last page joins them only through end_job() or a form feed.
 */
#include "platform/printer_kit/page_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Reports are written for the full carriage of 80 characters, so the right margin yields to it.
constexpr double CARRIAGE_INCHES = 8;
constexpr int TAB_CHARACTERS = 8;

int rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

double line_inches(const page_margins& margins)
{
    const double to_edge = PAPER_WIDTH_INCHES - margins.left;
    // With an inch on both sides, 7.5 inches remain to the paper's edge, and the line gets all 7.5
    // rather than 6.5.
    return std::max(to_edge - margins.right, std::min(CARRIAGE_INCHES, to_edge));
}

} // namespace

// end_line_ is the first line past the text area. Keeping it above first_line_, whatever the
// margins, lets the page loop in place() come to an end.
page_layout::page_layout(const page_margins& margins)
    : first_line_{rounded(margins.top * LINES_PER_INCH)},
      end_line_{std::max(rounded((PAPER_HEIGHT_INCHES - margins.bottom) * LINES_PER_INCH), first_line_ + 1)},
      line_steps_{rounded(line_inches(margins) * STEPS_PER_INCH)}, line_{first_line_},
      page_{.left_margin_inches = margins.left}
{
}

void page_layout::put(char character, const text_style& style)
{
    const int steps = style.character_steps();
    switch (character) {
    case '\b':
        offset_ = std::max(offset_ - steps, 0);
        break;
    case '\t':
        // The count is fixed before the loop starts: from column 10, i runs from 2 to 7 and six
        // blanks lead to column 16.
        for (int i = offset_ / steps % TAB_CHARACTERS; i < TAB_CHARACTERS; ++i)
            place(' ', style);
        break;
    case '\n':
        new_line();
        break;
    case '\f':
        finish_page();
        line_ = first_line_;
        offset_ = 0;
        break;
    case '\r':
        offset_ = 0;
        break;
    default:
        const auto code = static_cast<unsigned char>(character);
        place(code < ' ' || code == 0x7F ? '?' : character, style);
    }
}

void page_layout::end_job()
{
    if (page_has_ink_)
        finish_page();
}

std::vector<printed_page> page_layout::take_finished_pages()
{
    return std::exchange(finished_, {});
}

void page_layout::place(char character, const text_style& style)
{
    // A blank never starts a line or a page: padding must not cost paper.
    if (offset_ + style.character_steps() > line_steps_) {
        if (character == ' ')
            return;
        new_line();
    }
    const bool shows = character != ' ' || style.underlined;
    for (; shows && line_ >= end_line_; line_ -= end_line_ - first_line_)
        finish_page();

    if (line_ < end_line_) {
        const text_run* last = page_.runs.empty() ? nullptr : &page_.runs.back();
        // After a backspace or carriage return the offset no longer meets the run's end, so
        // overstruck text gets a run of its own.
        if (!last || last->line != line_ || last->end() != offset_ || last->style != style)
            page_.runs.push_back({line_, offset_, style});
        page_.runs.back().text += character;
    }
    offset_ += style.character_steps();
    if (shows)
        page_has_ink_ = has_ink_ = true;
}

void page_layout::new_line()
{
    ++line_;
    offset_ = 0;
}

void page_layout::finish_page()
{
    // Only the runs are cleared, so the next page keeps the left margin. Moving line_ is left to
    // the caller.
    finished_.push_back(page_);
    page_.runs.clear();
    page_has_ink_ = false;
}
