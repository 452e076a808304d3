// The switches that the whole user interface shares.
#pragma once

struct user_interface_flags {
    bool prev_field_allowed = false; // F3 and Up leave a field
    bool onboard_allowed = true;     // F10 and the calculator key work
    bool color_mode = false;
    int current_background = 0;
    int current_foreground = 15;
};

inline user_interface_flags ui_flags;
