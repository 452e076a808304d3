// The main menu and the utilities menu, and the programs that they hand over to.
#pragma once

#include <span>
#include <string>

// A first word that begins with "bwl" starts the advisor at once, "util" opens the utilities, and "main"
// only skips the banner. Returns the exit code.
int menu_main(std::span<const std::string> arguments);
