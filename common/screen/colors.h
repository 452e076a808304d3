// Colour pairs, the current pair and the stack of earlier ones. In monochrome none of it has any effect.
#pragma once

#include <vector>

// Numbers of the PC's palette: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 7 light grey, 15 white.
struct color_pair {
    int background = 0;
    int foreground = 0;

    constexpr int attribute() const { return background * 16 + foreground; }
    bool operator==(const color_pair&) const = default;
};

constexpr color_pair SCREEN_COLORS{1, 15};
constexpr color_pair BOX_COLORS{7, 1};
constexpr color_pair ERROR_COLORS{4, 15};
constexpr color_pair FIELD_COLORS{2, 15};
constexpr color_pair TITLE_COLORS{5, 15};
constexpr color_pair CYAN_BOX_COLORS{3, 1};

constexpr int ATTR_NORMAL = 0x07;
constexpr int ATTR_REVERSE = 0x70;
constexpr int ATTR_BLINK = 0x87;
constexpr int ATTR_STATUS = BOX_COLORS.attribute();

struct saved_colors {
    std::vector<color_pair> pairs;
    int unstacked = 0; // changes skipped for want of memory, whose restores must be skipped too
};

inline saved_colors color_stack;

color_pair current_colors();

// Colour starts as white on blue, monochrome as white on black.
void set_color_mode(bool color);

enum class color_change { restore, save_and_set };

// False when there was nothing to restore, or when the pair now current is not one of the suite's.
bool set_colors(color_change change, color_pair colors = {});

class color_scope {
public:
    explicit color_scope(color_pair colors) { set_colors(color_change::save_and_set, colors); }
    color_scope(const color_scope&) = delete;
    color_scope& operator=(const color_scope&) = delete;
    ~color_scope() { set_colors(color_change::restore); }
};
