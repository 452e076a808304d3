// Choosing and saving a port and a printer: what the menu's printer setup and the installer share.
#pragma once

#include "common/input/text_field.h"
#include "common/print/list_chooser.h"
#include "common/print/printer_table.h"

constexpr text_field_rule CONFIRMATION_RULE{.width = 1,
                                            .upper_case = true,
                                            .no_blanks = true,
                                            .no_punctuation = true,
                                            .input_required = true,
                                            .completion_required = true};

struct printer_choice {
    int port = 1;
    const printer_entry* printer = nullptr;
};

// The screen's heading, and the printer box on its first page.
void draw_printer_box();
// The heading and the three ports of a box whose top edge is on that row. The ports start at `list_row`.
void label_port_box(int top_row, int list_row);

list_exit select_port(int list_row, int& port);

enum class on_esc { leave, stay };
// Starts on that row of the first page, from 0. Null when left by Esc.
const printer_entry* select_printer_page(int row, on_esc esc);

// The labels and values from "Printer:" to "Is This Correct?". The answer's field is 4 rows down, at
// column 45.
void show_printer_choice(int row, const printer_choice& choice);

// Through bwlsave, which shows its own failures.
void save_printer_choice(const printer_choice& choice);
