/*
 * Copies screen cells into a vector sized to the rectangle and writes them back on request; the
 * vector's emptiness is the only sign that nothing was saved.
 */
#include "common/screen/saved_region.h"

#include "common/input/keys.h"
#include "common/screen/writers.h"
#include "platform/support/memory.h"

#include <array>

namespace {

void report_no_memory()
{
    // A fixed array needs no heap memory, which has just run out.
    std::array<cell, SCREEN_COLUMNS> status_line;
    console_kit_save_rect(STATUS_LINE.cells(), status_line);
    print_color(STATUS_ROW, 1,
                "          ZEV MEMORY ALLOCATION ERROR ON SAVE WINDOW - OUT OF MEMORY            ",
                ERROR_COLORS);
    wait_key();
    console_kit_restore_rect(STATUS_LINE.cells(), status_line);
}

} // namespace

saved_region save_region(const rectangle& area)
{
    saved_region region{.area = area};
    // A negative height times a positive width would reach resize as a huge unsigned size.
    if (area.height() < 1 || area.width() < 1)
        return region;
    if (try_allocate([&] { region.cells.resize(area.height() * area.width()); }))
        console_kit_save_rect(area.cells(), region.cells);
    else
        report_no_memory();
    return region;
}

void restore_region(saved_region& region)
{
    restore_region_keep(region);
    free_region(region);
}

void restore_region_keep(const saved_region& region)
{
    if (region)
        console_kit_restore_rect(region.area.cells(), region.cells);
}

void free_region(saved_region& region)
{
    // This empties the cells too, so a second restore writes nothing.
    region = {};
}
