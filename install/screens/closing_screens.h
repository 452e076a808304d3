// The printer test with what follows from it, and the last screen.
#pragma once

// False when it was skipped.
bool run_install_printer_test();
bool ask_test_output_correct();
void show_printer_change_steps();

enum class next_program { menu, none };
next_program finish_installation();
