/*
 * Prints a formula's text lines in pages of 55, each line padded or cut to 70 characters.
 */
#include "advisor/reports/product_information_pages.h"

#include "common/data/page_list.h"
#include "common/print/printer_layer.h"

void print_product_text_pages(const record_list<product_text_record>& lines)
{
    constexpr int LINES_PER_PAGE = 55;
    for (auto pages = paginate_list(lines, LINES_PER_PAGE);; pages.next_page()) {
        for (const product_text_record& line : pages.entries())
            printer_printf("    %-70.70s  \n", line.text_line.c_str());
        printer_form_feed();
        // Tested after the form feed, so an empty list still feeds one sheet.
        if (!pages.has_next())
            return;
    }
}
