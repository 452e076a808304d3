/*
 * Runs the pack_catalogue program on a private copy of the catalogue's tables and checks the
 * record files it writes or the faults it prints. A test replaces or extends tables under "in",
 * calls pack(), and then looks at "out". Good input must give exact bytes and no output, while bad
 * input must give exit code 1, messages with file and line, and an untouched "out". The byte
 * layouts spelled out here are what readers of the files depend on, so a change to them is a
 * change of format.
 */
#include "common/data/product_record.h"
#include "tests/rig/scratch_directory.h"

#include <iomanip>
#include <sstream>

using namespace std::string_literals;

namespace {

class packing : public scratch_test {
protected:
    // "in" does not exist yet, so cp makes it the copy itself and not a directory around it. Tests
    // can then overwrite tables without touching the source tree.
    packing() { shell("mkdir out; cp -r " + shell_quoted(PLENDA_SOURCE_DIR "/data/catalogue") + " in"); }

    static command_result pack() { return shell(shell_quoted(program_path("pack_catalogue")) + " in out"); }
};

// Fills up with zero bytes, unlike padded(), which is used where a file holds blanks. A text
// longer than the size would be cut.
std::string field(std::string text, std::size_t size)
{
    text.resize(size, '\0');
    return text;
}

// The bytes of the doubles 0.5, 1, 2 and 4.
const std::string HALF = "\0\0\0\0\0\0\xE0\x3F"s, ONE = "\0\0\0\0\0\0\xF0\x3F"s, TWO = "\0\0\0\0\0\0\0\x40"s,
                  FOUR = "\0\0\0\0\0\0\x10\x40"s;

// The first product is for both species, and a category for cats alone is enough for its formula.
// Its replacement, 34, belongs to another line, which is accepted as well.
TEST_F(packing, rows_become_records_of_the_published_layouts)
{
    // Comments, empty lines, both line ends and a last line without one are mixed on purpose; none
    // of them may disturb the records.
    write_bytes("in/products.tsv", "# comment\n\nLU\tBCF\tCM\t12\tBag\tD\t-40\t0.5\t1\t2\t4\t34\r\n"
                                   "CU\tFEL\tp/2\t34\tCan\tC\t1\t1\t1\t1\t1");
    write_bytes("in/categories.tsv", "CU\tFEL\tp/2\tName\tone\ttwo\tthree\t\t\nLU\tFEL\tCM\tOther\n");
    write_bytes("in/texts.tsv", "CU\tFEL\tp/2\t  Text\nCU\tFEL\tp/2\t\"A\" or \"B\"\n");
    write_bytes("in/competitors.tsv", "C\tD\tRival\t0.5\t1\t2\t4\t258\tY\n");
    write_bytes("in/formula_types.tsv", "T01\tType\n");
    write_bytes("in/formula_type_diets.tsv", "");
    write_bytes("in/condition_categories.tsv", "001\tSkin\n");
    write_bytes("in/conditions.tsv", "101\tItch\t001\tF\tp/2\tC\tCM\tB\n");
    ASSERT_EQ(pack().output, "");

    // The record adds up to 20 + 31 + 1 + 4 + 32 + 8 = 96 bytes. The count -40 is stored low byte
    // first, as D8 FF FF FF.
    EXPECT_EQ(bytes_of("out/ZEVDPROD.KPL").substr(0, 96), field("LUBCFCM   12   ", 20) + field("Bag", 31) +
                                                              "D\xD8\xFF\xFF\xFF" + HALF + ONE + TWO + FOUR +
                                                              field("34   ", 8));
    EXPECT_EQ(bytes_of("out/ZEVDCAT.KPL").substr(0, 90),
              "CUFELp/2  " + field("Name", 32) + field("one", 16) + field("two", 16) + field("three", 16));
    // Leading blanks are part of a text. Quotes stay as well when they do not enclose the cell as
    // a whole, even if it begins and ends with one.
    EXPECT_EQ(bytes_of("out/ZEVDTEXT.KPL"), field("CUFELp/2", 10) + field("  Text", 70) +
                                                field("CUFELp/2", 10) + field("\"A\" or \"B\"", 70));
    // The numbers start at byte 34, without alignment, and eight zero bytes stand between the
    // third and the fourth. The yearly 258 is 0x0102, stored as 02 01.
    EXPECT_EQ(bytes_of("out/ZEVDCOMP.KPL"),
              "CD" + field("Rival", 32) + HALF + ONE + TWO + field("", 8) + FOUR + field("\x02\x01Y", 4));
    EXPECT_EQ(bytes_of("out/ZEVSAD3.KPL"), "T01   Type\r\n");
    // The list of diets is closed by the word "end", which is why a diet such as "endo" is refused
    // further down.
    EXPECT_EQ(bytes_of("out/ZEVSAD2.KPL"),
              padded("101   Itch", 37) + "001   F p/2   C CM    B end     end\r\n");
}

// All faults are gathered in one run, and line numbers count the comment line. The match is exact,
// so a refused row may cause no second message: three of these rows share the code 1, yet no
// duplicate is reported.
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

TEST_F(packing, tables_that_would_give_a_broken_catalogue_are_refused)
{
    // The columns after the code: name, form, count, energy, ounces, price and daily amount. A
    // case may append a replacement code.
    const std::string can = "\tCan\tC\t12\t400\t13\t9\t1";
    // Each row is put above those of the sample.
    const struct {
        std::string table, row, fault;
    } cases[]{
        {"products", "LU\tCAN\tCM\t3120" + can, "the code 3120 is already used at in/products.tsv:1"},
        {"products", "LU\tCAN\tZZ\t1" + can, "products.tsv:1: the formula ZZ is not in categories.tsv"},
        {"products", "AM\tCAN\tCM\t1" + can, "products.tsv:1: the formula CM is not in"},
        {"products", "LU\tFEL\tCM\t1" + can, "products.tsv:1: the formula CM is not in"},
        {"products", "LU\tCAN\tCM\t1" + can + "\t2", "products.tsv:1: the replacement 2 is not in"},
        {"products", "LU\tCAN\tCM\t1" + can + "\t3158", "products.tsv:1: the replacement 3158 is itself"},
        {"categories", "AM\tFEL\tp/1x\tName", "already used for this species at in/categories.tsv:1"},
        {"texts", "LU\tCAN\tZZ\tText", "texts.tsv:1: the formula ZZ is not in"},
        {"texts", "LU\tCAN\tCM\t\"Two\nlines\"", "texts.tsv:1: a quote is not closed"},
        {"texts", "LU\tCAN\tCM\tCut\x1a", "texts.tsv:1: the text has a character"},
        {"texts", "\xFF\xFE#\0"s, "texts.tsv:1: this is not plain text"},
        {"condition_categories", "301\tName", "the code 301 is already used at"},
        {"formula_types", "099\tName", "formula_types.tsv:1: the code 099 is taken"},
        {"conditions", "101\tName\t301\tC\tCM\tB", "the code 101 is already used at"},
        {"conditions", "1\tName\t1\tC\tCM\tB", "conditions.tsv:1: the group 1 is not in condition_cat"},
        {"conditions", "1\tName\t301\tB\tp/1\tC\tCM\tB", "conditions.tsv:1: the diet CM for cats is not in"},
        {"conditions", "1\tName\t301\tC\tendo\tB", "conditions.tsv:1: a diet must not begin with"},
        {"formula_type_diets", "1\tName\t301\tC\tCM\tB",
         "diets.tsv:1: the group 301 is not in formula_types"},
        {"formula_type_diets", "1\tName\t401\tC\tp/5\tD",
         "diets.tsv:1: the diet p/5 for dogs has no product"},
    };
    for (const auto& [table, row, fault] : cases) {
        // The sample is kept and written back after the run, so each case sees exactly one broken
        // table.
        const std::string path = "in/" + table + ".tsv", sample = bytes_of(path);
        write_bytes(path, (row + '\n').append(sample));
        const command_result result = pack();
        EXPECT_EQ(result.exit_code, 1) << row;
        EXPECT_THAT(result.output, testing::HasSubstr(fault));
        write_bytes(path, sample);
    }
    write_bytes("in/products.tsv", "");
    EXPECT_EQ(pack().output, "in/products.tsv:1: there is no product\n");
    EXPECT_THAT(files_in("out"), testing::IsEmpty());
}

// With a byte order mark, every row filled up, all text in quotes, and numbers without leading zeros.
std::string as_a_spreadsheet_saves(const std::string& table, const std::string& line_end)
{
    std::string saved = "\xEF\xBB\xBF";
    for (const std::string& line : split(table, '\n')) {
        std::vector<std::string> cells = split(line, '\t');
        // Filling up adds empty cells that the packer has to ignore. The number must not be below
        // the widest row, or resize() would cut real cells off.
        cells.resize(13);
        for (const std::string& cell : cells) {
            std::ostringstream text;
            // all_of() is true for an empty cell, and stoi() would throw on it, hence the first
            // condition. Codes such as 001 become 1 here, and the packer has to restore them.
            if (!cell.empty() && std::ranges::all_of(cell, is_digit))
                text << std::stoi(cell);
            else
                text << std::quoted(cell, '"', '"');
            // The address tells the last cell from the others; comparing contents would take any
            // empty cell for the last one.
            saved += text.str() + (&cell == &cells.back() ? line_end : "\t");
        }
    }
    return saved;
}

TEST_F(packing, tables_saved_by_a_spreadsheet_give_the_same_files)
{
    // This text begins and ends with a quote without being a quoted cell. It is read raw first,
    // and later with its inner quotes doubled and a pair around it.
    write_bytes("in/texts.tsv",
                bytes_of("in/texts.tsv") + "LU\tCAN\tCM\t\"Best\" in a 6\" bowl, \"we\" say\"\n");
    ASSERT_EQ(pack().output, "");
    // The first result becomes the reference, and the untouched tables become the source for both
    // spreadsheet rounds.
    shell("mv in plain; mv out expected; mkdir in out");
    for (const char* line_end : {"\r\n", "\r"}) {
        for (const std::string& name : files_in("plain"))
            write_bytes("in/" + name, as_a_spreadsheet_saves(bytes_of("plain/" + name), line_end));
        EXPECT_EQ(pack().output, "");
        EXPECT_EQ(shell("diff -rq expected out").output, "");
    }
}

TEST_F(packing, one_file_that_cannot_be_replaced_leaves_all_as_they_were)
{
    // Only the second file is protected. The first could be replaced, so finding "old" in it shows
    // that nothing is exchanged unless everything can be.
    for (const char* path : {"out/ZEVDCAT.KPL", "out/ZEVSAD4.KPL"})
        write_bytes(path, "old");
    make_read_only("out/ZEVSAD4.KPL");
    const command_result result = pack();
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.output, "out/ZEVSAD4.KPL: cannot be written\n");
    EXPECT_THAT(files_in("out"), testing::SizeIs(2));
    EXPECT_EQ(bytes_of("out/ZEVDCAT.KPL"), "old");
}

} // namespace
