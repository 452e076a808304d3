// The printer database: a text file with the chosen device, and the language of each printer model.
//
//   Plenda printer database
//   [device]
//   maker=Epson
//   printer=FX-286
//   port=1
//   [printers]
//   FX-286=ESC/P
//
// The model alone decides the language, because the three values are saved one at a time and must make
// sense at every step.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr const char* PRINTER_DATABASE_FILE = "bwlprt.pdb";
constexpr std::size_t LONGEST_PRINTER_NAME = 20;

enum class db_write_result { failed = -1, written = 0, corrected = 1, entry_new = 2 };

struct printer_database {
    std::string path;
    std::vector<std::string> lines; // none when it could not be opened

    bool has_section(std::string_view section) const;
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
};

bool printer_kit_db_open(printer_database& database, std::string_view path);
// There is one device; false when the database lacks it.
bool printer_kit_db_select_device(const printer_database& database);

// Each replaces the file whole. A name that had to be cut or cleaned is written as corrected.
db_write_result printer_kit_db_set_maker(printer_database& database, std::string_view name);
db_write_result printer_kit_db_set_printer(printer_database& database, std::string_view name);
db_write_result printer_kit_db_set_port(printer_database& database, int port);

// False when it was not open.
bool printer_kit_db_close(printer_database& database);
