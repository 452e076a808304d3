/*
 * Draws the printer and port boxes, runs the lists in them, and hands the chosen pair to a
 * separate program for saving. The printer table is shown in pages of nine lines, and a page and a
 * row together give an index into it. `select_printer_page` redraws just the lines and the page
 * mark, so `draw_printer_box` has to come first.
 */
#include "common/print/printer_choice.h"

#include "common/input/keys.h"
#include "common/screen/frames.h"
#include "common/screen/message_box.h"
#include "common/screen/writers.h"
#include "platform/dos/programs.h"
#include "platform/support/formatted.h"
#include "platform/support/text.h"

#include <vector>

namespace {

constexpr int PRINTERS_PER_PAGE = 9;
constexpr int LINE_WIDTH = 31;
constexpr int LIST_ROW = 8;
constexpr int LIST_COL = 38;

int last_page()
{
    // Taking one off first keeps a full last page from adding an empty one: 39 entries give 38 / 9
    // = 4, so pages 0 to 4.
    return (static_cast<int>(printer_table().size()) - 1) / PRINTERS_PER_PAGE;
}

// Pages count from 0. The last is filled up with blank lines.
std::vector<std::string> lines_of_page(int page)
{
    std::vector<std::string> lines;
    for (const printer_entry& entry : printer_table().subspan(page * PRINTERS_PER_PAGE))
        lines.push_back(
            padded(formatted("%d. %s %s", entry.number, entry.shown.maker, entry.shown.model), LINE_WIDTH));
    // Cuts as well as fills: page 0 has collected all 39 lines and keeps nine, page 4 has three
    // and gets six blank ones.
    lines.resize(PRINTERS_PER_PAGE, blanks(LINE_WIDTH));
    return lines;
}

void show_page_mark(int page)
{
    printf_color(18, 49, TITLE_COLORS, "%c  MORE  %c", page == last_page() ? UP_ARROW : DOWN_ARROW,
                 page == 0 ? DOWN_ARROW : UP_ARROW);
}

} // namespace

void draw_printer_box()
{
    draw_box({6, 35, 19, 71});
    print_color(3, 25, "   COLOR/PRINTER SETUP MENU   ", TITLE_COLORS);
    print_color(6, 42, "   PRINTER SELECTION   ", TITLE_COLORS);
    int row = LIST_ROW;
    for (const std::string& line : lines_of_page(0))
        print_text(row++, LIST_COL, line);
    show_page_mark(0);
}

void label_port_box(int top_row, int list_row)
{
    print_color(top_row, 11, "  PRINTER PORT   ", TITLE_COLORS);
    print_color(top_row + 1, 12, "   SELECTION   ", TITLE_COLORS);
    print_lines(list_row, 17, {"LPT1", "LPT2", "LPT3"});
}

list_exit select_port(int list_row, int& port)
{
    const std::string ports[]{"  LPT1  ", "  LPT2  ", "  LPT3  "};
    int index = 0;
    const list_exit exit = select_list_item(list_row, 15, ports, index, list_paging::off);
    // Set on Esc too, so the caller must look at the exit before using the port.
    port = index + 1;
    return exit;
}

const printer_entry* select_printer_page(int row, on_esc esc)
{
    for (int page = 0;;) {
        const list_exit exit =
            select_list_item(LIST_ROW, LIST_COL, lines_of_page(page), row, list_paging::on);
        // The index is the place in the table, not the printer's number: page 3, row 3 gives 30,
        // which is number 32.
        if (exit == list_exit::chosen)
            return &printer_table()[page * PRINTERS_PER_PAGE + row];
        if (exit == list_exit::esc && esc == on_esc::leave)
            return nullptr;
        if (exit == list_exit::esc)
            continue;

        const bool forward = exit == list_exit::next_page;
        if (page == (forward ? last_page() : 0)) {
            beep();
        } else {
            page += forward ? 1 : -1;
            // Pages before the last are full, so going back to the bottom row cannot land on a
            // blank line.
            row = forward ? 0 : PRINTERS_PER_PAGE - 1;
            show_page_mark(page);
        }
    }
}

void show_printer_choice(int row, const printer_choice& choice)
{
    print_lines(row, 28, {"Printer:", "", "Port:", "", "Is This Correct?"});
    print_lines(row, 38, {choice.printer->shown.maker, choice.printer->shown.model});
    printf_text(row + 2, 33, "  LPT%d", choice.port);
    print_text(row + 4, 47, "(Y/N)");
}

void save_printer_choice(const printer_choice& choice)
{
    // The saved name may differ from the one shown: Epson LQ-510 on port 2 goes out as M Epson, L
    // 2, P LQ-500.
    const printer_name name = choice.printer->saved();
    const std::pair<const char*, std::string> values[]{
        {"M", name.maker}, {"L", std::to_string(choice.port)}, {"P", name.model}};
    for (const auto& [letter, value] : values) {
        // One run for each value; when a run cannot start, the rest are not tried.
        if (run_program({.file = "bwlsave.exe", .arguments = {"bwlsave.exe", letter, value}}) ==
            PROGRAM_NOT_STARTED) {
            message_box("PRINTER CHOICE NOT SAVED - COULD NOT START BWLSAVE");
            return;
        }
    }
}
