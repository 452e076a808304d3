/*
 * Shows a failure in a popup that is drawn even when what it covers cannot be saved.
 */
#include "common/screen/message_box.h"

#include "common/input/keys.h"
#include "common/screen/popup.h"
#include "common/screen/writers.h"

void message_box(std::string_view text)
{
    // Keys typed ahead would otherwise dismiss the box before it is read.
    flush_keys();
    const popup box{{11, 5, 16, 75}, ERROR_COLORS, if_unsaved::draw};
    print_centered_reverse(15, " PRESS ANY KEY TO CONTINUE ");
    print_centered(13, text);
    show_status("Press Any Key To Continue");
    wait_key();
}
