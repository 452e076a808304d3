/*
 * Runs the editor from its settings through loading, editing and saving to the menu. Leaving the
 * list with Esc does not discard anything: enter_prices returns alike either way, and the prices
 * changed so far are saved.
 */
#include "prices/retail_prices.h"

#include "common/screen/colors.h"
#include "common/screen/settings.h"
#include "platform/dos/programs.h"
#include "prices/price_screen.h"

namespace {

void edit_retail_prices()
{
    price_file file;
    if (const load_status status = file.load_product_list(); status != load_status::loaded) {
        show_load_failure(status);
        return;
    }
    const color_scope colors{BOX_COLORS};
    enter_prices(file);
    if (!file.save_product_file())
        show_save_failure();
}

} // namespace

int retail_prices_main()
{
    start_with_practice_settings();
    edit_retail_prices();
    overlay_program("bwlmain.exe", {"bwlmain.exe", "util"});
    return EXIT_CODE_FAILED;
}
