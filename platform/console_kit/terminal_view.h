// What a terminal shows at present, and the bytes that bring it up to date with the video memory.
#pragma once

#include "platform/console_kit/video.h"

#include <string>

struct terminal_traits {
    int rows = SCREEN_ROWS;
    int columns = SCREEN_COLUMNS;
    bool utf8 = true;
    bool has_256_colors = true;

    bool operator==(const terminal_traits&) const = default;
};

// Lives in the memory that a chain of programs shares, so it holds no pointers.
class terminal_view {
public:
    // Only what changed since the last call; everything after `forget` or with other traits.
    std::string update(const video_memory& video, const terminal_traits& traits);
    void forget() { known_ = false; }

private:
    void move_to(cell_position place, std::string& bytes);
    void draw(cell content, std::string& bytes);

    bool known_ = false;
    terminal_traits traits_;
    video_memory shown_;
    int attribute_ = -1;
};
