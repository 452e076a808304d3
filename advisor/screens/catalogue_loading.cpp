/*
 * Loads the category list and then the product list into the catalogue, telling the user about a
 * failed load, with one message for a file that cannot be opened and another for lack of memory.
 */
#include "advisor/screens/catalogue_loading.h"

#include "common/input/keys.h"
#include "common/screen/frames.h"
#include "common/screen/loading_error.h"
#include "common/screen/writers.h"

namespace {

void show_cannot_open(const char* file_name)
{
    clear_work_screen();
    {
        const color_scope colors{ERROR_COLORS};
        draw_box({19, 13, 22, 65});
        printf_text(20, 15, " Cannot Open File: %-30.30s", file_name);
        print_text(21, 15, "                 Contact ZEV Support             ");
    }
    wait_key();
    fill_block({19, 13, 22, 80}, ' ');
}

template <typename Record>
bool load_data_list(record_list<Record>& list)
{
    const load_status status = load_records(list, EVERY_RECORD);
    if (status == load_status::cannot_open)
        show_cannot_open(Record::FILE_NAME);
    else if (status == load_status::no_memory)
        show_loading_error(15, 75, Record::FILE_NAME);
    return status == load_status::loaded;
}

} // namespace

bool load_catalogue(catalogue& foods)
{
    // The products are not read if the categories fail, so the user sees one error at most.
    return load_data_list(foods.category_list) && load_data_list(foods.product_list);
}
