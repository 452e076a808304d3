// The printer test, as the menu and the installer both offer it.
#pragma once

// The box that announces the test, with its prompt on that row.
void draw_printer_test_box(int prompt_row);

// Waits for Enter, which prints the test page, or Esc. True when the test was run.
bool run_printer_test_on_enter();
