// Comparative costs: on the screen for the menu, or straight to the printer for the feeding advisor.
#pragma once

#include <span>
#include <string>

// The advisor passes the number of copies, a product code and the client's name, which goes back to it.
// Ends by handing back to whichever program started it, and returns an exit code only when that fails.
int comparative_costs_main(std::span<const std::string> arguments);
