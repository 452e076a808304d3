// A filled, framed box whose colours are current while it lives. What it covered comes back by itself.
#pragma once

#include "common/screen/frames.h"
#include "common/screen/saved_region.h"

// What to do when there is no memory to save what the box would cover.
enum class if_unsaved { skip, draw };

class popup {
public:
    popup(const rectangle& area, color_pair colors, if_unsaved choice = if_unsaved::skip)
        : covered_{area}, colors_{colors}
    {
        if (covered_ || choice == if_unsaved::draw)
            draw_box(area);
    }

    explicit operator bool() const { return static_cast<bool>(covered_); }

private:
    region_scope covered_;
    color_scope colors_;
};
