// The keys that mean the same nearly everywhere: F1 help, F4 the list of keys, F10 the on-board program.
#pragma once

#include "platform/console_kit/key_codes.h"

// True for those three keys, once they have been acted on.
bool handle_hot_key(key_code key);

// The editors have hot keys only while there is no practice settings file.
void handle_hot_key_in_editor(key_code key);

void show_key_list();

// No program has help of its own behind the hot key; a field gives its caller RESULT_HELP instead.
inline void help_hook() {}
