// The feeding advisor: clients, their pets, and a consultation for each.
#pragma once

#include <span>
#include <string>

// The arguments are the words of a client's name, if any. Ends by handing over to the menu, and returns
// an exit code only when that fails.
int feeding_advisor_main(std::span<const std::string> client_name_arguments);
