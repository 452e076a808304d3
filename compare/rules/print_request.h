// The command line with which the feeding advisor asks for reports.
#pragma once

#include "common/data/code.h"

struct comparison_print_request {
    int copies = 0;
    code<5> product_code;
    std::string client_text;
};

// What the command line lacks is empty.
comparison_print_request read_print_request(std::span<const std::string> arguments);
