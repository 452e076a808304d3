// The installer's flow, from the installation disk in the current directory to the main menu.
#pragma once

// Returns the exit code, unless the user has the main menu started.
int install_main();
