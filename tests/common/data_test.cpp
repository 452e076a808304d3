/*
 * Tests the small data layer beneath the programs: the practice settings file, the date, weight
 * conversion and the record list. The file tests write exact bytes and compare exact bytes, since
 * the layout itself is what they pin down. The last two tests work in memory alone.
 */
#include "common/data/dates.h"
#include "common/data/record_list.h"
#include "common/data/weight_unit.h"
#include "common/screen/frames.h"
#include "common/screen/settings.h"
#include "tests/rig/console_test.h"

namespace {

using data_files = console_test;

const practice_settings ELM_STREET{"Elm Clinic", "1 Elm St", "", "Ashby, KS", "66044", "1234", "785",
                                   "555-0100",   "",         "", 3,           'C',     'D'};

TEST_F(data_files, the_settings_file_has_thirteen_lines_of_fixed_width)
{
    practice_settings settings = ELM_STREET;
    // The extra blanks are lost in the padding to 30 characters, and the settings read back equal
    // ELM_STREET again.
    settings.practice_name += "  ";
    write_practice_settings(settings);
    EXPECT_EQ(bytes_of("ZEVDSET.KPL"), "Elm Clinic                    \n"
                                       "1 Elm St                      \n"
                                       "                              \n"
                                       "Ashby, KS                     \n"
                                       "66044\n1234\n785\n555-0100\n   \n        \n3  \nC\nD\n");
    EXPECT_EQ(header_practice_name, "Elm Clinic");
    EXPECT_EQ(start_with_practice_settings(), ELM_STREET);
    EXPECT_EQ(current_colors(), SCREEN_COLORS);
}

TEST_F(data_files, what_the_settings_file_lacks_reads_as_empty)
{
    practice_settings settings = ELM_STREET;
    // A failed read also clears the settings passed in, so no old value survives it.
    EXPECT_FALSE(read_practice_settings(settings));
    EXPECT_EQ(settings, practice_settings{});
    // The line of blanks reads as an empty name and the 40 letters are cut to 30. The result is
    // false because lines are missing, yet what was found is kept.
    write_bytes("ZEVDSET.KPL", "    \n" + std::string(40, 'x'));
    EXPECT_FALSE(read_practice_settings(settings));
    EXPECT_EQ(settings, practice_settings{.address_line_1 = std::string(30, 'x')});
}

TEST_F(data_files, a_failed_write_of_the_settings_is_shown_and_loses_nothing)
{
    write_bytes("ZEVDSET.KPL", "old");
    keys(see(13, 21, "COULD NOT CREATE HOSPITAL INFORMATION"), KEY_ENTER);
    // The first four padded lines alone take 4 x 31 = 124 bytes, so the limit falls in the middle
    // of the write.
    const disk_full_after full{100};
    write_practice_settings(ELM_STREET);
    EXPECT_EQ(bytes_of("ZEVDSET.KPL"), "old");
    EXPECT_EQ(header_practice_name, "");
}

TEST_F(data_files, a_file_overrides_the_date_and_the_marker_chooses_it)
{
    // Years count from 1900, so 1993 is 93 and 2001 is 101.
    const auto today = [] {
        const auto [year, month, day] = get_today();
        return std::vector{year, month, day};
    };
    EXPECT_EQ(std::to_string(today()[0] + 1900) + '\n', shell("date +%Y").output);
    // Line ends with a carriage return, a leading blank, letters after the number and further
    // lines are all tolerated.
    write_bytes("ZEVDATE.KPL", "1993\r\n 7th\r\n4\r\nignored");
    write_bytes("ZEVDATE.RDX", "2001     12\n");
    EXPECT_EQ(today(), (std::vector{93, 7, 4}));
    // A marker that begins with a zero byte chooses the same file as no marker at all. The length
    // is needed to get that byte into the string.
    write_bytes("kpl.fil", {"\0x", 2});
    EXPECT_EQ(today(), (std::vector{93, 7, 4}));
    for (const char* marker : {"", "x"}) {
        write_bytes("kpl.fil", marker);
        // An empty marker counts as well as a filled one, and the day that this file lacks reads
        // as 0.
        EXPECT_EQ(today(), (std::vector{101, 12, 0}));
    }
    EXPECT_STREQ(month_abbrev(13), "JAN");
    EXPECT_STREQ(month_name(9), "September");
}

TEST(weight_units, convert_by_the_table)
{
    using enum mass_unit;
    EXPECT_DOUBLE_EQ(*convert_weight(pounds, kilograms, 10), 4.535924);
    EXPECT_DOUBLE_EQ(*convert_weight(grams, pounds, 5000), 11.023);
    // 4 matches no unit, so there is no result instead of a wrong number.
    EXPECT_FALSE(convert_weight(unit_of_setting(4), pounds, 1));
}

TEST(record_lists, walk_find_sort_and_survive_a_failed_append)
{
    using enum list_direction;
    record_list<int> list{31, 12, 33, 14};
    // Four numbers fill the list, so one more makes it grow to eight, and that request fails. The
    // comparison further down shows the list unchanged but for its order.
    fail_next_allocation_of(8 * sizeof(int));
    EXPECT_FALSE(list_append(list, 5));
    // Only the tens are compared, so 12 and 14 count as equal and must keep their order, as must
    // 31 and 33.
    list_sort(list, [](int a, int b) { return a / 10 < b / 10; });
    EXPECT_EQ(list, (record_list<int>{12, 14, 31, 33}));

    const auto odd = [](int number) { return number % 2 != 0; };
    list_cursor<int> cursor{list};
    EXPECT_EQ(*list_find(cursor, odd, forward), 31);
    EXPECT_EQ(*list_find(cursor, std::not_fn(odd), backward), 14);
    // list_get_next returns the element at the cursor and then moves on, so the 14 just found
    // comes first.
    for (const int expected : {14, 31, 33})
        EXPECT_EQ(list_get_next(cursor), expected);
    EXPECT_FALSE(list_step(backward, cursor)) << "off the end is final";
}

} // namespace
