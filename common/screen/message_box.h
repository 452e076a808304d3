// The red box in which the suite reports what went wrong.
#pragma once

#include <string_view>

// Waits for a key. The status line keeps the box's prompt; callers write their own again.
void message_box(std::string_view text);
