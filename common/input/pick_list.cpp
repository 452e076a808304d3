#include "common/input/pick_list.h"

#include "common/input/keys.h"
#include "common/screen/writers.h"
#include "platform/support/text.h"

void print_list_entry(const pick_list_layout& layout, int number, std::string_view name)
{
    const int row = layout.row_of(number);
    if (layout.reverse_numbers)
        printf_reverse(row, layout.number_col, "%d", number);
    else
        printf_color(row, layout.number_col, TITLE_COLORS, "%d", number);
    print_text(row, layout.name_col, padded(name, LIST_NAME_WIDTH));
}

void blank_list_row(const pick_list_layout& layout, int number)
{
    const int width = layout.name_col + LIST_NAME_WIDTH - layout.number_col;
    repeat_char(layout.row_of(number), layout.number_col, width, ' ');
}

void show_page_number(int row, int col, const page_position& position, int margin)
{
    printf_color(row, col, TITLE_COLORS, "%*sScreen %d of %d%*s", margin, "", position.page_number,
                 position.page_count, margin, "");
}

void show_paging_hints(const page_position& position, int next_col)
{
    if (position.has_next())
        print_status_line(next_col, "ENTER-Next");
    if (position.has_previous())
        print_status_line(53, "F3-Previous");
}

void turn_page_by_key(page_position& position, key_code key)
{
    if (key == KEY_ENTER || key == KEY_DOWN)
        position.next_page();
    else if (key == KEY_UP || key == KEY_F3)
        position.previous_page();
}

void turn_page_by_choice(page_position& position, int choice)
{
    if (choice == CHOICE_NEXT)
        position.next_page();
    else if (choice == KEY_F3)
        position.previous_page();
}
