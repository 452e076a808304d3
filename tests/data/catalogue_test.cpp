#include "common/data/product_record.h"
#include "tests/rig/scratch_directory.h"

using namespace std::string_literals;

namespace {

class packing : public scratch_test {
protected:
    packing() { shell("mkdir out; cp -r " + shell_quoted(PLENDA_SOURCE_DIR "/data/catalogue") + " in"); }

    static command_result pack() { return shell(shell_quoted(program_path("pack_catalogue")) + " in out"); }
};

std::string field(std::string text, std::size_t size)
{
    text.resize(size, '\0');
    return text;
}

// The bytes of the doubles 0.5, 1, 2 and 4.
const std::string HALF = "\0\0\0\0\0\0\xE0\x3F"s, ONE = "\0\0\0\0\0\0\xF0\x3F"s, TWO = "\0\0\0\0\0\0\0\x40"s,
                  FOUR = "\0\0\0\0\0\0\x10\x40"s;

TEST_F(packing, rows_become_records_of_the_published_layouts)
{
    write_bytes("in/products.tsv", "# comment\n\nLU\tBCF\tCM\t12\tBag\tD\t-40\t0.5\t1\t2\t4\t34\r\n");
    write_bytes("in/categories.tsv", "CU\tFEL\tp/2\tName\tone\ttwo\tthree\t\t\n");
    write_bytes("in/texts.tsv", "AM\tCAN\tCPUP\t  Text\n");
    write_bytes("in/competitors.tsv", "C\tD\tRival\t0.5\t1\t2\t4\t258\tY\n");
    write_bytes("in/formula_types.tsv", "T01\tType\n");
    write_bytes("in/conditions.tsv", "101\tItch\t001\tF\tp/2\tC\tFM\tB\n");
    ASSERT_EQ(pack().output, "");

    EXPECT_EQ(bytes_of("out/ZEVDPROD.KPL"), field("LUBCFCM   12   ", 20) + field("Bag", 31) +
                                                "D\xD8\xFF\xFF\xFF" + HALF + ONE + TWO + FOUR +
                                                field("34   ", 8));
    EXPECT_EQ(bytes_of("out/ZEVDCAT.KPL"),
              "CUFELp/2  " + field("Name", 32) + field("one", 16) + field("two", 16) + field("three", 16));
    EXPECT_EQ(bytes_of("out/ZEVDTEXT.KPL"), field("AMCANCPUP", 10) + field("  Text", 70));
    EXPECT_EQ(bytes_of("out/ZEVDCOMP.KPL"),
              "CD" + field("Rival", 32) + HALF + ONE + TWO + field("", 8) + FOUR + field("\x02\x01Y", 4));
    EXPECT_EQ(bytes_of("out/ZEVSAD3.KPL"), "T01   Type\r\n");
    EXPECT_EQ(bytes_of("out/ZEVSAD2.KPL"),
              padded("101   Itch", 37) + "001   F p/2   C FM    B end     end\r\n");
}

TEST_F(packing, bad_rows_are_named_and_nothing_is_written)
{
    write_bytes("in/products.tsv", "# comment\n"
                                   "XX\tCAN\tCM\t1\tBag\tD\t5\t300\t3\t9\t1\n"
                                   "LU\tCAN\tCM\t1\tBag\tD\t5\t300\t3\t9,50\t1\n"
                                   "LU\tCAN\tCM\t123456\tBag\tD\t5\t300\t3\t9\t1\n"
                                   "LU\tCAN\tCM\t1\tBag\tD\t5\t0\t3\t9\t1\n");
    write_bytes("in/formula_types.tsv", "T01\tType\textra\nT02\tCafé\n");
    const command_result result = pack();
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.output, "in/products.tsv:2: the line must be one of CU LU AM\n"
                             "in/products.tsv:3: the price must be a number from 0 to 99999.99\n"
                             "in/products.tsv:4: the code is longer than 5 characters\n"
                             "in/products.tsv:5: the count, the energy and the ounces must not be 0\n"
                             "in/formula_types.tsv:1: there are too many columns\n"
                             "in/formula_types.tsv:2: the name has a character that is not plain ASCII\n");
    EXPECT_THAT(files_in("out"), testing::IsEmpty());
}

} // namespace
