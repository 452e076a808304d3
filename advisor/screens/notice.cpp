/*
 * Saves the strip from `col` to column 75 on rows 21 and 22, writes both lines over it and waits
 * for a key.
 */
#include "advisor/screens/notice.h"

#include "common/input/keys.h"
#include "common/screen/saved_region.h"
#include "common/screen/writers.h"

void show_notice(int col, color_pair colors, std::string_view message, std::string_view prompt)
{
    const region_scope covered{{21, col, 22, 75}};
    if (!covered)
        return;
    print_color(21, col, message, colors);
    print_color(22, col, prompt, colors);
    wait_key();
}
