// pack_catalogue SOURCE TARGET: packs the tables in the directory SOURCE into the suite's data files.
// When a row is bad, every bad row is named and no file is written.

#include "common/data/assistance_line.h"
#include "common/data/category_record.h"
#include "common/data/competitor_record.h"
#include "common/data/product_record.h"
#include "common/data/product_text_record.h"
#include "data/table.h"
#include "platform/dos/environment.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// What fits the price field, and a column of the cost table.
constexpr double HIGHEST_PRICE = 99999.99;
constexpr double HIGHEST_TABLE_FIGURE = 999.99;

template <typename Record>
Record record_of_line_and_species(table_row& row)
{
    Record record;
    record.line_code = code<2>{row.choice("the line", "CU LU AM")};
    record.species_code = species_of(code<3>{row.choice("the species", "CAN FEL BCF")});
    return record;
}

std::string pack_product(table_row& row)
{
    auto product = record_of_line_and_species<product_record>(row);
    product.formula_code = code<5>{row.text("the formula", 5)};
    product.product_code = code<5>{row.text("the code", 5)};
    product.product_name = row.text("the name", 30);
    product.food_form = form{row.choice("the form", "C D")[0]};
    product.package_count = row.whole_number("the count", product.food_form == form::dry ? -32767 : 1, 2047);
    product.kcal_per_unit = row.figure("the energy", 9999);
    product.ounces_per_unit = row.figure("the ounces", HIGHEST_TABLE_FIGURE);
    product.retail_price = row.figure("the price", HIGHEST_PRICE);
    product.reference_daily_amount = row.figure("the reference amount", HIGHEST_TABLE_FIGURE);
    product.replacement_code = code<5>{row.optional_text("the replacement's code", 5)};
    if (product.package_count == 0 || product.kcal_per_unit == 0 || product.ounces_per_unit == 0)
        row.refuse("the count, the energy and the ounces must not be 0");
    return encode_record(product);
}

std::string pack_category(table_row& row)
{
    auto category = record_of_line_and_species<category_record>(row);
    category.formula_code = code<5>{row.text("the formula", 5)};
    category.category_name = row.text("the name", 31);
    category.equivalence_text_1 = row.optional_text("equivalence 1", 15);
    category.equivalence_text_2 = row.optional_text("equivalence 2", 15);
    category.equivalence_text_3 = row.optional_text("equivalence 3", 15);
    return encode_record(category);
}

std::string pack_text(table_row& row)
{
    auto text = record_of_line_and_species<product_text_record>(row);
    text.text_formula_code = row.text("the formula", product_text_record::LONGEST_FORMULA);
    text.text_line = row.optional_text("the text", 70);
    return encode_record(text);
}

std::string pack_competitor(table_row& row)
{
    competitor_record competitor;
    competitor.pet_letter = pet{row.choice("the pet", "C D")[0]};
    competitor.food_form = form{row.choice("the form", "C D")[0]};
    competitor.competitor_name = row.text("the name", 30);
    competitor.package_size = row.figure("the package size", HIGHEST_TABLE_FIGURE);
    competitor.package_price = row.figure("the package price", HIGHEST_TABLE_FIGURE);
    competitor.daily_amount = row.figure("the daily amount", HIGHEST_TABLE_FIGURE);
    competitor.daily_cost = row.figure("the daily cost", HIGHEST_TABLE_FIGURE);
    competitor.yearly_cost = static_cast<std::int16_t>(row.whole_number("the yearly cost", 0, 9999));
    competitor.include_flag = row.choice("the include flag", "Y N")[0];
    return encode_record(competitor);
}

// A group has no diets, an entry of a formula type one, and a condition up to four.
template <int Diets>
std::string pack_assistance(table_row& row)
{
    assistance_line line;
    line.assistance_code = code<3>{row.text("the code", 3)};
    line.assistance_name = row.text("the name", 30);
    if (Diets > 0) {
        line.parent_code = code<3>{row.text("the group's code", 3)};
        line.species_letter = row.choice("the species", "C F B")[0];
    }
    for (int slot = 0; slot < Diets; ++slot) {
        if (slot == 0 || row.has_more())
            line.diets[slot] = {code<5>{row.text("a diet", 5)},
                                form{row.choice("a diet's form", "C D B")[0]}};
        else
            line.diets[slot].diet_code = NO_DIET;
    }
    return encode_assistance_line(line) + "\r\n";
}

struct table {
    const char* source;
    const char* target;
    std::string (*pack)(table_row&);
};

constexpr table TABLES[]{
    {"products.tsv", product_record::FILE_NAME, pack_product},
    {"categories.tsv", category_record::FILE_NAME, pack_category},
    {"texts.tsv", product_text_record::FILE_NAME, pack_text},
    {"competitors.tsv", competitor_record::FILE_NAME, pack_competitor},
    {"condition_categories.tsv", CONDITION_CATEGORY_FILE, pack_assistance<0>},
    {"conditions.tsv", CONDITION_FILE, pack_assistance<4>},
    {"formula_types.tsv", FORMULA_TYPE_FILE, pack_assistance<0>},
    {"formula_type_diets.tsv", FORMULA_TYPE_DIET_FILE, pack_assistance<1>},
};

std::string pack_table(const std::string& path, const table& kind, std::vector<std::string>& faults)
{
    const auto lines = read_text_lines(path);
    if (!lines) {
        faults.push_back(path + ": cannot be read");
        return {};
    }
    std::string bytes;
    for (table_row& row : table_rows(path, *lines)) {
        bytes += kind.pack(row);
        if (std::string fault = row.fault(); !fault.empty())
            faults.push_back(std::move(fault));
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> directories = command_arguments(argc, argv);
    if (directories.size() != 2) {
        std::fputs("usage: pack_catalogue SOURCE_DIRECTORY TARGET_DIRECTORY\n", stderr);
        return EXIT_FAILURE;
    }

    std::vector<std::string> faults;
    std::map<std::string, std::string> files;
    for (const table& kind : TABLES)
        files[directories[1] + '/' + kind.target] =
            pack_table(directories[0] + '/' + kind.source, kind, faults);
    for (const auto& [path, bytes] : files)
        if (faults.empty() && !replace_file(path, bytes))
            faults.push_back(path + ": cannot be written");

    for (const std::string& fault : faults)
        std::fprintf(stderr, "%s\n", fault.c_str());
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
