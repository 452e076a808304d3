/*
 * Compares the rows of a catalogue's tables with one another and lists broken references and
 * repeated codes, each with the place of its row. The tables are only read. The checks add to one
 * shared list and carry on, so a single run can name many faults. Products and texts are matched
 * to categories, replacements to products, and the diets of an assistance entry first to a
 * category and then to a product in that category's line.
 */
#include "data/cross_checks.h"

#include <map>

namespace {

// Asks in both directions, so the answer does not depend on which row comes first.
bool share_a_species(species a, species b)
{
    return serves(a, b) || serves(b, a);
}

class cross_checker {
public:
    explicit cross_checker(const linked_tables& tables) : tables_{tables} {}

    std::vector<std::string> faults()
    {
        check_products();
        check_categories();
        for (const auto& text : tables_.texts)
            check_formula(text, code<5>{text.text_formula_code});
        check_assistance(tables_.condition_categories, tables_.conditions, "condition_categories.tsv");
        check_assistance(tables_.formula_types, tables_.formula_type_diets, "formula_types.tsv");
        // The list is moved out, so a checker can give its faults once; cross_check makes a new
        // checker for each call.
        return std::move(faults_);
    }

private:
    void refuse(const auto& row, const std::string& reason) { faults_.push_back(row.place + ": " + reason); }

    // Refuses each row that repeats a code.
    template <typename Record, std::size_t Width>
    auto rows_by_code(const table<Record>& rows, code<Width> Record::*field)
    {
        // Points at rows inside the tables, so these must not change while the map is in use.
        std::map<std::string, const placed<Record>*> by_code;
        for (const placed<Record>& row : rows)
            if (const auto [first, is_new] = by_code.try_emplace((row.*field).trimmed(), &row); !is_new)
                refuse(row, "the code " + first->first + " is already used at " + first->second->place);
        return by_code;
    }

    // A product or a text is only ever shown under a formula of its line and species.
    void check_formula(const auto& row, code<5> formula)
    {
        // Formula, line and species must agree in one and the same category; a formula listed
        // under another line does not count.
        const bool found = std::ranges::any_of(tables_.categories, [&](const category_record& category) {
            return category.formula_code == formula && category.line_code == row.line_code &&
                   serves(row.species_code, category.species_code);
        });
        if (!found)
            refuse(row, "the formula " + formula.trimmed() +
                            " is not in categories.tsv for this line and species");
    }

    void check_products()
    {
        // Building the map already refuses repeated product codes; the loop then uses it to look
        // up replacements.
        const auto by_code = rows_by_code(tables_.products, &product_record::product_code);
        for (const auto& product : tables_.products) {
            check_formula(product, product.formula_code);
            const std::string replacement = product.replacement_code.trimmed();
            if (replacement.empty())
                continue;
            // A chain such as A to B to C is refused at A, because a lookup by code follows one
            // replacement and would stop at B, which is itself replaced.
            if (const auto found = by_code.find(replacement); found == by_code.end())
                refuse(product, "the replacement " + replacement + " is not in products.tsv");
            else if (is_replaced(*found->second))
                refuse(product, "the replacement " + replacement + " is itself replaced");
        }
    }

    void check_categories()
    {
        for (const placed<category_record>& category : tables_.categories) {
            // The category being checked is in the list too, so the first match is either itself
            // or an earlier row. Comparing addresses, not contents, means that an exact copy of a
            // row is still recognised as a second one. Codes 12345 and 12399 clash when their
            // species overlap, since their first three characters are equal.
            const auto* first = list_find(tables_.categories, [&](const category_record& other) {
                return other.formula_code.first<3>() == category.formula_code.first<3>() &&
                       share_a_species(other.species_code, category.species_code);
            });
            if (first != &category)
                refuse(category, "the formula's first 3 characters are already used for this species at " +
                                     first->place);
        }
    }

    void check_assistance(const table<assistance_line>& groups, const table<assistance_line>& entries,
                          const char* groups_file)
    {
        // Serves twice: it refuses repeated group codes here, and below it shows whether an
        // entry's parent exists.
        const auto groups_by_code = rows_by_code(groups, &assistance_line::assistance_code);
        for (const auto& group : groups)
            if (group.assistance_code == FORMULA_TYPES_CODE || group.assistance_code == ALL_ENTRIES_CODE)
                refuse(group, "the code " + group.assistance_code.text() + " is taken by the program");

        // The map is not needed; the call is made to refuse entries that repeat a code.
        rows_by_code(entries, &assistance_line::assistance_code);
        for (const auto& entry : entries) {
            if (const std::string group = entry.parent_code.trimmed(); !groups_by_code.contains(group))
                refuse(entry, "the group " + group + " is not in " + groups_file);
            for (const recommended_diet& diet : entry.diets) {
                if (diet.diet_form == form{' '})
                    break; // the row has no more
                if (diet.diet_code.starts_with(NO_DIET))
                    refuse(entry, "a diet must not begin with \"end\", which stands for none");
                // An entry's letter is C, F or B. B passes both this test and the next, so its
                // diet must be available for dogs and for cats.
                if (entry.species_letter != 'F')
                    check_diet(entry, diet, species::canine);
                if (entry.species_letter != 'C')
                    check_diet(entry, diet, species::feline);
            }
        }
    }

    // A diet is sound when a category has its formula for this species, and a product with the
    // same formula, species and line comes in the form asked for.
    void check_diet(const placed<assistance_line>& entry, const recommended_diet& diet, species kind)
    {
        const auto is_of_diet = [&](const auto& record) {
            return record.formula_code == diet.diet_code && serves(record.species_code, kind);
        };
        const category_record* category = list_find(tables_.categories, is_of_diet);
        // Reads category->line_code, so it may run only after the null test below. A diet with
        // form::both is met by a product of either form.
        const auto is_offered = [&](const product_record& product) {
            return is_of_diet(product) && product.line_code == category->line_code &&
                   (diet.diet_form == form::both || product.food_form == diet.diet_form);
        };
        const std::string what =
            "the diet " + diet.diet_code.trimmed() + (kind == species::canine ? " for dogs" : " for cats");
        if (!category)
            refuse(entry, what + " is not in categories.tsv");
        else if (std::ranges::none_of(tables_.products, is_offered))
            refuse(entry, what + " has no product of that form in products.tsv");
    }

    // Held by reference, so the tables must outlive the checker.
    const linked_tables& tables_;
    std::vector<std::string> faults_;
};

} // namespace

std::vector<std::string> cross_check(const linked_tables& tables)
{
    return cross_checker{tables}.faults();
}
