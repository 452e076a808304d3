#include "common/input/onboard.h"

#include "common/screen/frames.h"
#include "common/screen/saved_region.h"
#include "common/screen/ui_flags.h"
#include "common/screen/writers.h"
#include "platform/dos/database_engine.h"
#include "platform/dos/files.h"
#include "platform/dos/programs.h"
#include "platform/support/little_endian.h"
#include "platform/support/text.h"

#include <cmath>

namespace {

constexpr std::string_view CALCULATOR_RESULT_FILE = "CALCRET.KPL";
constexpr std::string_view OPTIONS_FILE = "kplconf.exe";

int run_zevon(std::vector<std::string> arguments)
{
    const int status = run_program({.file = "zevon.exe", .arguments = std::move(arguments)});
    check_engine_resident();
    return status;
}

} // namespace

void run_onboard_program()
{
    if (!ui_flags.onboard_allowed)
        return;
    const cursor_scope cursor;
    if (const region_scope screen{WHOLE_SCREEN})
        run_zevon({"zevon"});
}

std::optional<double> run_calculator(int width, bool sign_allowed)
{
    // Unless the file is emptied first, an earlier result would pass for this one.
    if (!ui_flags.onboard_allowed || !replace_file(CALCULATOR_RESULT_FILE, ""))
        return std::nullopt;
    const region_scope screen{WHOLE_SCREEN}; // a calculator that is interrupted leaves its panel standing
    if (run_zevon({"zevon", "CALCULATOR"}) != 0)
        return std::nullopt;

    const std::optional<std::string> bytes = read_file(CALCULATOR_RESULT_FILE);
    if (!bytes || bytes->size() < sizeof(double))
        return std::nullopt;
    const auto value = from_little_endian<double>(*bytes);
    return value_exceeds_field(value, width, sign_allowed) ? std::nullopt : std::optional{value};
}

bool value_exceeds_field(double value, int width, bool sign_allowed)
{
    return std::isnan(value) || (value < 0 && !sign_allowed) || std::abs(value) >= std::pow(10.0, width);
}

void check_engine_resident()
{
    if (db_engine_attach(DB_ENGINE_VECTOR) == 0) {
        read_options_file();
        return;
    }
    clear_work_screen();
    print_color_or_plain(12, 25, "  DMS Not Allocated Properly  ", ERROR_COLORS);
    print_color_or_plain(13, 25, "           Type gozev         ", ERROR_COLORS);
    end_program(EXIT_CODE_FAILED);
}

void read_options_file()
{
    for (const std::string& line : read_text_lines(OPTIONS_FILE, 80).value_or(std::vector<std::string>{}))
        if (!ui_flags.color_mode && console_kit_find_text("color", lower_cased(line)) >= 0)
            set_color_mode(true);
}
