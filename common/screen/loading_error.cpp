/*
 * Names the file in a red popup and waits for a key; when the covered area cannot be saved, it
 * returns at once.
 */
#include "common/screen/loading_error.h"

#include "common/input/keys.h"
#include "common/screen/popup.h"
#include "common/screen/writers.h"

void show_loading_error(int left, int right, const char* file_name)
{
    const popup box{{19, left, 22, right}, ERROR_COLORS};
    if (!box)
        return;
    // Padded or cut to 30 characters, so the line keeps its length whatever the name.
    printf_text(20, 15, " Error Loading List for %-30.30s", file_name);
    print_text(21, 15, "                  Contact ZEV Support             ");
    wait_key();
}
