// The box that says that a data file does not fit into memory.
#pragma once

// On rows 19 to 22. Waits for a key.
void show_loading_error(int left, int right, const char* file_name);
