// Where to install, and the notice that stands while the files are copied.
#pragma once

#include "install/rules/installation.h"

#include <optional>

// The directory exists afterwards. None when the user leaves the drive's field.
std::optional<install_target> enter_install_target();

void show_copying_notice();
