// Where the practice settings meet the screen: the header, the colours, and the report of a failed write.
#pragma once

#include "common/data/practice_settings.h"

#include <functional>

// How a program of daily use begins: reads the settings, names the header and chooses the display.
practice_settings start_with_practice_settings();

// Also puts the name into the screen header. A failure is shown, and leaves the old file whole.
void write_practice_settings(const practice_settings& settings);

// Writes one change into the settings as they are now, so that what another program has saved is kept.
// A file that cannot be read counts as a failed write.
void change_practice_settings(const std::function<void(practice_settings&)>& change);
