/*
 * Keeps the current pair in `ui_flags` and the earlier ones on `color_stack`. In colour mode a
 * save needs one restore, in reverse order, which `color_scope` sees to. The mode has to stay the
 * same between the two, because monochrome leaves the stack alone.
 */
#include "common/screen/colors.h"

#include "common/screen/ui_flags.h"
#include "platform/support/memory.h"

namespace {

void make_current(color_pair colors)
{
    ui_flags.current_background = colors.background;
    ui_flags.current_foreground = colors.foreground;
}

bool is_accepted(color_pair colors)
{
    const auto is_dark = [](int color) { return color >= 0 && color <= 5; };
    return (is_dark(colors.foreground) || colors.foreground == 15) &&
           (is_dark(colors.background) || colors.background == 7);
}

bool push_color_node()
{
    // After a skipped push later ones are skipped too, even if memory is back: restores come in
    // reverse, so the skipped changes must be the first to be undone, by doing nothing.
    if (color_stack.unstacked == 0 && try_allocate([] { color_stack.pairs.push_back(current_colors()); }))
        return true;
    ++color_stack.unstacked;
    return false;
}

bool pop_color_node()
{
    if (color_stack.unstacked > 0) {
        --color_stack.unstacked;
        return true;
    }
    if (color_stack.pairs.empty())
        return false;
    make_current(color_stack.pairs.back());
    color_stack.pairs.pop_back();
    return true;
}

} // namespace

color_pair current_colors()
{
    return {ui_flags.current_background, ui_flags.current_foreground};
}

void set_color_mode(bool color)
{
    ui_flags.color_mode = color;
    make_current(color ? SCREEN_COLORS : color_pair{0, 15});
}

bool set_colors(color_change change, color_pair colors)
{
    if (!ui_flags.color_mode)
        return true;
    if (change == color_change::restore)
        return pop_color_node() && is_accepted(current_colors());
    if (!push_color_node())
        return false;
    // Made current even when it is not accepted; the result just reports that.
    make_current(colors);
    return is_accepted(colors);
}
