// Copies of screen rectangles, taken before something covers them.
#pragma once

#include "common/screen/rectangle.h"

#include <vector>

// False when nothing was saved; restoring it then does nothing.
struct saved_region {
    rectangle area;
    std::vector<cell> cells;

    explicit operator bool() const { return !cells.empty(); }
};

// Saves nothing of an empty rectangle. Without memory it says so on the status line and waits for a key.
saved_region save_region(const rectangle& area);
void restore_region(saved_region& region);
void restore_region_keep(const saved_region& region);
void free_region(saved_region& region);

// Saves a rectangle, and puts it back at the end of the scope.
class region_scope {
public:
    explicit region_scope(const rectangle& area) : saved_{save_region(area)} {}
    region_scope(const region_scope&) = delete;
    region_scope& operator=(const region_scope&) = delete;
    ~region_scope() { restore_region(saved_); }

    explicit operator bool() const { return static_cast<bool>(saved_); }
    void restore_now() const { restore_region_keep(saved_); }

private:
    saved_region saved_;
};
