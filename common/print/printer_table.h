// The printers that the menu and the installer offer.
#pragma once

#include <span>

struct printer_name {
    const char* maker = nullptr;
    const char* model = nullptr;
};

struct printer_entry {
    int number;
    printer_name shown;
    printer_name driven_as; // set where the database knows it, or its language, by another name

    constexpr printer_name saved() const { return driven_as.maker ? driven_as : shown; }
};

std::span<const printer_entry> printer_table();
