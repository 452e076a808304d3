// pack_catalogue SOURCE TARGET: packs the tables in the directory SOURCE into the suite's data files.
// When a row is bad, in itself or beside the others, it is named and no file is written.

#include "common/data/competitor_record.h"
#include "data/cross_checks.h"
#include "data/table.h"
#include "platform/dos/environment.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// What fits the price field, and a column of the cost table.
constexpr double HIGHEST_PRICE = 99999.99;
// Six characters, the width that the cost table prints with %6.2f; 1000.00 would need seven and
// push the row out of line.
constexpr double HIGHEST_TABLE_FIGURE = 999.99;

// Products, categories and texts all begin with these two columns. A table_row hands out its
// columns in order, so this has to be called before any other column is read.
template <typename Record>
Record record_of_line_and_species(table_row& row)
{
    Record record;
    record.line_code = code<2>{row.choice("the line", "CU LU AM")};
    record.species_code = species_of(code<3>{row.choice("the species", "CAN FEL BCF")});
    return record;
}

product_record read_product(table_row& row)
{
    // The order of the readings below is the order of the columns in products.tsv; moving one
    // changes the format of the source.
    auto product = record_of_line_and_species<product_record>(row);
    product.formula_code = code<5>{row.text("the formula", 5)};
    product.product_code = code<5>{row.text("the code", 5)};
    product.product_name = row.text("the name", 30);
    // For a missing column, choice returns an empty string, whose [0] is the null character.
    // Reading therefore goes on, and the row is refused for the fault already noted.
    product.food_form = form{row.choice("the form", "C D")[0]};
    // The form must be read first, because it sets the lower limit: a dry product may have a
    // negative count, any other at least 1.
    product.package_count = row.whole_number("the count", product.food_form == form::dry ? -32767 : 1, 2047);
    product.kcal_per_unit = row.figure("the energy", 9999);
    product.ounces_per_unit = row.figure("the ounces", HIGHEST_TABLE_FIGURE);
    product.retail_price = row.figure("the price", HIGHEST_PRICE);
    product.reference_daily_amount = row.figure("the reference amount", HIGHEST_TABLE_FIGURE);
    product.replacement_code = code<5>{row.optional_text("the replacement's code", 5)};
    // The range checks above let 0 through, for a dry count and for both figures, so it is refused
    // here. A column that could not be read may also be 0, but then its own fault came first and
    // is the one kept.
    if (product.package_count == 0 || product.kcal_per_unit == 0 || product.ounces_per_unit == 0)
        row.refuse("the count, the energy and the ounces must not be 0");
    return product;
}

category_record read_category(table_row& row)
{
    auto category = record_of_line_and_species<category_record>(row);
    category.formula_code = code<5>{row.text("the formula", 5)};
    category.category_name = row.text("the name", 31);
    // A missing column reads as empty, so a row may end after the name or after any of these
    // three.
    category.equivalence_text_1 = row.optional_text("equivalence 1", 15);
    category.equivalence_text_2 = row.optional_text("equivalence 2", 15);
    category.equivalence_text_3 = row.optional_text("equivalence 3", 15);
    return category;
}

product_text_record read_text(table_row& row)
{
    auto text = record_of_line_and_species<product_text_record>(row);
    text.text_formula_code = row.text("the formula", product_text_record::LONGEST_FORMULA);
    // Optional, so a row can stand for an empty line of the text.
    text.text_line = row.optional_text("the text", 70);
    return text;
}

// The costs are taken from the source as they are, not worked out from price and amount, and
// costs_of later shows them unchanged.
competitor_record read_competitor(table_row& row)
{
    competitor_record competitor;
    competitor.pet_letter = pet{row.choice("the pet", "C D")[0]};
    competitor.food_form = form{row.choice("the form", "C D")[0]};
    competitor.competitor_name = row.text("the name", 30);
    competitor.package_size = row.figure("the package size", HIGHEST_TABLE_FIGURE);
    competitor.package_price = row.figure("the package price", HIGHEST_TABLE_FIGURE);
    competitor.daily_amount = row.figure("the daily amount", HIGHEST_TABLE_FIGURE);
    competitor.daily_cost = row.figure("the daily cost", HIGHEST_TABLE_FIGURE);
    // The limit of 9999 fits a 16-bit integer, so the cast loses nothing, and it also fits the
    // four digits of the yearly column.
    competitor.yearly_cost = static_cast<std::int16_t>(row.whole_number("the yearly cost", 0, 9999));
    competitor.include_flag = row.choice("the include flag", "Y N")[0];
    return competitor;
}

// A group has no diets, an entry of a formula type one, and a condition up to four.
template <int Diets>
assistance_line read_assistance(table_row& row)
{
    assistance_line line;
    line.assistance_code = code<3>{row.text("the code", 3)};
    line.assistance_name = row.text("the name", 30);
    // A group's row ends after its name, so its parent code and species keep their defaults.
    if (Diets > 0) {
        line.parent_code = code<3>{row.text("the group's code", 3)};
        line.species_letter = row.choice("the species", "C F B")[0];
    }
    // Slot 0 is read even when the row has ended, so a missing first diet is refused, while later
    // slots may be absent. With four slots, a row of two diets fills slots 0 and 1 and puts
    // NO_DIET in 2 and 3. A fifth diet would stay unread, which fault() refuses. The braces
    // matter: they have the code read before the form, an order that the arguments of a function
    // call would not promise.
    for (int slot = 0; slot < Diets; ++slot) {
        if (slot == 0 || row.has_more())
            line.diets[slot] = {code<5>{row.text("a diet", 5)},
                                form{row.choice("a diet's form", "C D B")[0]}};
        else
            line.diets[slot].diet_code = NO_DIET;
    }
    return line;
}

template <typename Record>
std::string file_bytes(const Record& record)
{
    return encode_record(record);
}

// Being no template, this overload is preferred for assistance lines, which have their own encoder
// and get their line end here.
std::string file_bytes(const assistance_line& line)
{
    return encode_assistance_line(line) + "\r\n";
}

// Gathers everything in memory: pack adds the bytes of each target file and the faults found, and
// pack_catalogue decides at the end whether the files are written.
struct packer {
    std::string source_directory;
    std::string target_directory;
    std::map<std::string, std::string> files;
    std::vector<std::string> faults;

    std::vector<table_row> rows_of(const char* source)
    {
        const std::string path = source_directory + '/' + source;
        const std::optional<std::string> text = read_file(path);
        // A source that cannot be used gives one fault and no rows, so the other sources are still
        // read and their faults named in the same run. UTF-16 stores a zero byte with each ASCII
        // character, which is how such a file is recognised.
        if (!text)
            faults.push_back(path + ": cannot be read");
        else if (text->find('\0') != std::string::npos)
            faults.push_back(path + ":1: this is not plain text; save it as UTF-8, not UTF-16");
        else
            return table_rows(path, *text);
        return {};
    }

    template <typename Record>
    table<Record> pack(const char* source, Record (*read)(table_row&), const char* target)
    {
        table<Record> records;
        // The entry is made before any row is read, so a source without rows still yields an empty
        // target file.
        std::string& bytes = files[target_directory + '/' + target];
        for (table_row& row : rows_of(source)) {
            const Record record = read(row);
            bytes += file_bytes(record);
            records.push_back({record, row.place()});
            // Asked for after `read`, because fault() also refuses columns that were left unread.
            // The bad record is already packed by now, but a single fault keeps pack_catalogue
            // from writing.
            if (std::string fault = row.fault(); !fault.empty())
                faults.push_back(std::move(fault));
        }
        return records;
    }
};

// Gives the faults. Rows are compared only once each is sound, or one slip would be named many times over.
std::vector<std::string> pack_catalogue(packer job)
{
    // The order must be that of the members of linked_tables. The last four have the same type, so
    // the compiler would not notice two of them swapped. A braced list is evaluated from left to
    // right, so faults are also reported in this order.
    const linked_tables tables{
        job.pack("products.tsv", read_product, product_record::FILE_NAME),
        job.pack("categories.tsv", read_category, category_record::FILE_NAME),
        job.pack("texts.tsv", read_text, product_text_record::FILE_NAME),
        job.pack("condition_categories.tsv", read_assistance<0>, CONDITION_CATEGORY_FILE),
        job.pack("conditions.tsv", read_assistance<4>, CONDITION_FILE),
        job.pack("formula_types.tsv", read_assistance<0>, FORMULA_TYPE_FILE),
        job.pack("formula_type_diets.tsv", read_assistance<1>, FORMULA_TYPE_DIET_FILE),
    };
    // No cross check uses the competitors, so their table is dropped; the call still adds their
    // file and their faults, and must come before the test below.
    job.pack("competitors.tsv", read_competitor, competitor_record::FILE_NAME);
    if (!job.faults.empty())
        return job.faults;
    // Without rows there was nothing for the row checks to refuse, so an empty product table needs
    // its own test.
    if (tables.products.empty())
        return {job.source_directory + "/products.tsv:1: there is no product"};
    if (std::vector<std::string> faults = cross_check(tables); !faults.empty())
        return faults;
    // Reached once all checks have passed. An empty result means success; otherwise it holds the
    // text that opens the message.
    if (const std::optional<std::string> failed = replace_files(job.files))
        return {*failed + ": cannot be written"};
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> directories = command_arguments(argc, argv);
    if (directories.size() != 2) {
        std::fputs("usage: pack_catalogue SOURCE_DIRECTORY TARGET_DIRECTORY\n", stderr);
        return EXIT_FAILURE;
    }

    // `files` and `faults` are not given and so start empty.
    const std::vector<std::string> faults = pack_catalogue({directories[0], directories[1]});
    for (const std::string& fault : faults)
        std::fprintf(stderr, "%s\n", fault.c_str());
    // The exit status lets a calling script see whether the packing succeeded.
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
