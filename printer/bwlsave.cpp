// bwlsave M maker | L port | P model: saves one value of the printer choice into the printer database.

#include "common/screen/message_box.h"
#include "platform/dos/environment.h"
#include "platform/dos/programs.h"
#include "platform/printer_kit/printer_database.h"
#include "platform/support/text.h"

namespace {

// True when the value was stored, which it may have been although the message is shown.
bool report(db_write_result result, std::string_view message)
{
    if (result != db_write_result::written)
        message_box(message);
    return result != db_write_result::failed;
}

bool store_value(printer_database& database, char letter, const std::string& value)
{
    std::string name = value.substr(0, LONGEST_PRINTER_NAME);
    trim_right(name);
    switch (letter) {
    case 'M':
        return report(printer_kit_db_set_maker(database, name),
                      "Printer Database Error - Invalid Manufacturer");
    case 'L':
        return report(value.empty() ? db_write_result::failed
                                    : printer_kit_db_set_port(database, leading_number(value)),
                      "Printer Database Error - Invalid Port");
    case 'P':
        return report(printer_kit_db_set_printer(database, name), "Printer Database Error - Invalid Printer");
    default:
        return true;
    }
}

int save_printer_setting(std::span<const std::string> words)
{
    printer_database database;
    if (!printer_kit_db_open(database, PRINTER_DATABASE_FILE))
        message_box("Printer Database Not Found.");
    if (!printer_kit_db_select_device(database))
        message_box("Printer Database Device Not Found.");
    const bool stored = words.empty() || store_value(database, words[0][0], join_words(words.subspan(1)));
    return printer_kit_db_close(database) && stored ? 0 : EXIT_CODE_FAILED;
}

} // namespace

int main(int argc, char** argv)
{
    return save_printer_setting(command_arguments(argc, argv));
}
