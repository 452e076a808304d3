// The title banner of the menu and the installer.
#pragma once

enum class banner_pause { none, two_seconds };

void show_banner(banner_pause pause);
