/*
 * Runs two nested pick lists, a group and then an entry of that group, both shown through
 * list_box. select_assistance_group keeps the group box open while select_assistance_item shows
 * the second list over it, so Esc in the second list, or an empty one, leads back to the groups.
 * Esc among the groups ends with an empty choice. The road decides which data files, titles and
 * messages are used.
 */
#include "advisor/screens/assistance_lists.h"

#include "advisor/rules/assistance.h"
#include "advisor/screens/help.h"
#include "common/input/pick_list.h"
#include "common/screen/message_box.h"
#include "common/screen/popup.h"

namespace {

constexpr int ENTRIES_PER_SCREEN = 8;
// Top, left, bottom and right. The item box starts at column 44, so it covers the right part of
// the group box and leaves the group numbers in view.
constexpr rectangle GROUP_BOX{12, 24, 22, 60};
constexpr rectangle ITEM_BOX{12, 44, 22, 80};

struct list_kind {
    const char* file;
    std::string_view title;
    const char* prompt;
};

struct road_lists {
    list_kind groups, items;
    const char* no_items;
};

constexpr road_lists CONDITION_LISTS{
    {CONDITION_CATEGORY_FILE, " CATEGORIES ", "Select a Category       F1-Help"},
    {CONDITION_FILE, " CONDITIONS ", "Select a Condition      F1-Help"},
    "THERE ARE NO DISEASE CONDITIONS FOR THIS CATEGORY",
};

constexpr road_lists FORMULA_TYPE_LISTS{
    {FORMULA_TYPE_FILE, " FORMULA TYPES ", "Select a Requirement    F1-Help"},
    {FORMULA_TYPE_DIET_FILE, " RECOMMENDED DIETS ", "Select a Diet           F1-Help"},
    "THERE ARE NO DIETS INDICATED FOR THIS FORMULA TYPE",
};

// The pages refer to the caller's entries and pick hands out pointers to them, so that list must
// outlive the box.
class list_box {
public:
    list_box(const rectangle& area, const list_kind& kind, const assistance_list& entries)
        : area_{area}, box_{area, CYAN_BOX_COLORS}, prompt_{kind.prompt}, layout_{.first_row = 13,
                                                                                  .number_col = area.left + 1,
                                                                                  .name_col = area.left + 4,
                                                                                  .reverse_numbers = true},
          pages_{paginate_list(entries, ENTRIES_PER_SCREEN)}
    {
        if (box_)
            print_color(area.top, column_centering(length_of(kind.title)), kind.title, TITLE_COLORS);
    }

    // The entry stays marked until the next call. Null for Esc, and when the box could not be opened.
    const assistance_line* pick()
    {
        while (box_) {
            show_page();
            const key_code key = console_kit_get_key();
            if (key == KEY_ESC)
                break;
            // Key '3' asks for entry 3. A key that matches no entry on the page gives null and
            // goes on to the help and paging tests.
            if (const assistance_line* entry = pages_.entry(key - '0')) {
                print_reverse(layout_.row_of(key - '0'), layout_.name_col, entry->assistance_name);
                return entry;
            }
            if (key == KEY_F1)
                show_help_box();
            turn_page_by_key(pages_, key);
        }
        return nullptr;
    }

private:
    // For the group box, columns 24 to 60, a title of 12 characters starts at 24 + (36 - 12) / 2 =
    // 36.
    int column_centering(int length) const { return area_.left + (area_.right - area_.left - length) / 2; }

    void show_page() const
    {
        show_status_with_exit(prompt_);
        show_paging_hints(pages_, 39);
        show_pick_page(layout_, pages_, &assistance_line::assistance_name);
        repeat_char(21, area_.left + 1, 34, ' ');
        show_page_number(21, column_centering(11), pages_, 1);
    }

    rectangle area_;
    popup box_;
    const char* prompt_;
    pick_list_layout layout_;
    page_list<assistance_line> pages_;
};

std::optional<assistance_line> select_assistance_item(const road_lists& lists, code<3> group,
                                                      species pet_kind)
{
    // Has to come before the load, since that is the wait it announces. The list's own prompt
    // replaces it later.
    if (group == ALL_ENTRIES_CODE)
        show_status("Indexing List of Disease Conditions ... Please Wait");
    const assistance_list items = load_assistance_items(lists.items.file, group, pet_kind);
    list_box box{ITEM_BOX, lists.items, items};
    if (items.empty()) {
        message_box(lists.no_items);
        return std::nullopt;
    }
    const assistance_line* item = box.pick();
    // Copied, because the pointer leads into items, which ends with this function.
    return item ? std::optional{*item} : std::nullopt;
}

} // namespace

assistance_choice select_assistance_group(assistance_road road, species pet_kind)
{
    const road_lists& lists = road == assistance_road::conditions ? CONDITION_LISTS : FORMULA_TYPE_LISTS;
    const assistance_list groups = load_assistance_groups(lists.groups.file);
    list_box box{GROUP_BOX, lists.groups, groups};
    while (const assistance_line* group = box.pick()) {
        // The first category stands for the formula types and is known by its address, not its
        // code. front() is reached only after a pick, so the list cannot be empty here.
        if (road == assistance_road::conditions && group == &groups.front())
            return {.wants_formula_types = true};
        if (auto item = select_assistance_item(lists, group->assistance_code, pet_kind))
            return {.entry = std::move(item)};
    }
    return {};
}
