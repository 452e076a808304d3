/*
 * Carries the practice name and display letter from the stored settings to the screen, and turns a
 * failed write, or a failed read before a change, into one message box.
 */
#include "common/screen/settings.h"

#include "common/screen/frames.h"
#include "common/screen/message_box.h"
#include "platform/support/text.h"

namespace {

void show_write_failure()
{
    message_box("COULD NOT CREATE HOSPITAL INFORMATION");
}

} // namespace

practice_settings start_with_practice_settings()
{
    practice_settings settings;
    // After a failed read the header keeps its name, and the caller still gets a settings object.
    if (read_practice_settings(settings))
        header_practice_name = settings.practice_name;
    if (settings.display_letter == COLOR_DISPLAY)
        set_color_mode(true);
    return settings;
}

void write_practice_settings(const practice_settings& settings)
{
    if (!store_practice_settings(settings)) {
        show_write_failure();
        return;
    }
    // Set after the store, so a failed write leaves the header alone.
    header_practice_name = settings.practice_name;
    trim_right(header_practice_name);
}

void change_practice_settings(const std::function<void(practice_settings&)>& change)
{
    std::optional<practice_settings> settings = stored_practice_settings();
    if (!settings) {
        show_write_failure();
        return;
    }
    change(*settings);
    write_practice_settings(*settings);
}
