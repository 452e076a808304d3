/*
 * Prints the set texts below the summary, fitted to the pet's species, line and formula.
 * print_feeding_advice picks one of three texts, for growth, for prevention or for changing over
 * to the food, and adds the closing lines. The weight note and the canned and dry rule are called
 * separately by the profile. Line breaks are part of the texts, so a change of wording or of an
 * inserted name's length can upset the layout.
 */
#include "advisor/reports/profile_advice.h"

#include "common/print/printer_layer.h"

namespace {

// Empty for a line that is none of the three.
std::string line_name(code<2> line_code)
{
    // Callers have to deal with the empty name themselves: the transition advice puts Lumena in
    // its place, while the canned and dry rule prints the category's name alone.
    if (line_code == CURALIS_LINE)
        return "Curalis";
    if (line_code == AMBREL_LINE)
        return "Ambrel";
    return line_code == LUMENA_LINE ? "Lumena" : "";
}

void print_growth_benefits(const consultation& visit)
{
    printer_printf(" %s Growth offers these health benefits:\n\n", visit.is_dog() ? "Canine" : "Feline");
    printer_print(" * Provides a nutritionally balanced, high-energy food to help maintain\n"
                  "   good health.\n");
    if (visit.is_dog())
        printer_print(" * Provides increased amounts of protein, calcium and phosphorus to ensure\n"
                      "   development of strong puppies.\n"
                      " * Contains vegetable oil to supply essential fatty acids for healthy coat\n"
                      "   and skin, and increased energy.\n");
    else
        printer_print(" * Contains increased amounts of calories, protein, vitamins, calcium, and\n"
                      "   phosphorus to promote a strong, healthy kitten.\n"
                      " * Enriched with taurine, an essential amino acid, to help avoid deficiency\n"
                      "   conditions.\n");
    printer_print(" * Provides highly digestible nutrition with fewer nonessential ingredients\n"
                  "   so stool volume is greatly reduced and feeding cost is lower than with\n"
                  "   less digestible foods.\n\n");
}

// Expects a young formula, as print_feeding_advice has tested. Whatever is not CPUP gets the
// kitten text.
void print_preventive_benefits(code<5> formula)
{
    if (formula == "CPUP")
        printer_print(" Ambrel Puppy offers these health benefits:\n\n"
                      " *  Precisely formulated to help healthy puppies avoid excess levels of fat,\n"
                      "    calories and calcium.\n");
    else
        printer_print(" Ambrel Kitten offers these health benefits:\n\n"
                      " *  Precisely formulated to help healthy kittens avoid excess levels of fat\n"
                      "    and calories.\n");
    printer_print(" *  Helps reduce the risk of common nutritionally-managed health problems, such\n"
                  "    as obesity.\n"
                  " *  Along with the Ambrel Preventive Care Plan, helps promote the longterm\n"
                  "    health of your pet.\n\n");
}

void print_transition_advice(const consultation& visit)
{
    const std::string name = line_name(visit.line_code);
    printer_printf(" Most pets will readily accept the great taste of %s.  However,\n",
                   name.empty() ? "Lumena" : name.c_str());
    printer_print(" some pets, like people, are creatures of habit.  They may be reluctant to\n"
                  " give up what has looked, smelled and tasted familiar to them.  To help make\n"
                  " the transition to a new food easy, we recommend this approach:\n\n");
    // The gradual change over 5-10 days is for ordinary foods; a liquid formula gets the three
    // hints below instead, on the syringe, on warming and on water.
    if (!is_liquid_formula(visit.formula_code)) {
        printer_print(" * To switch a pet to a new food, gradually introduce the new food over a\n"
                      "   5-10 day period, unless recommended otherwise by your veterinarian.\n"
                      "   Mix the new food with your pet's former food, gradually increasing the\n"
                      "   proportion until only the new food is fed.\n"
                      " * Keep fresh water available at all times.\n\n");
        return;
    }
    printer_print("* If you use the feeding syringe, give the old food gradually, so that the meal\n"
                  "  is given over a 10 - 15 minute interval.\n\n");
    // The line break moves with the length of the name. With 16 letters the line including "the"
    // has 78 characters; from 17 on, "the" goes to the next line.
    printer_printf("* Warming the food (not too hot, please!) may help %s accept%sfood more readily.\n\n",
                   visit.pet_name.c_str(), visit.pet_name.size() < 17 ? " the\n  " : "\n  the ");
    printer_print("* Keep fresh drinking water available at all times.\n\n");
}

void print_closing_lines(const consultation& visit)
{
    // An extra sentence for formulas whose code begins with CS, whichever closing text follows it.
    if (visit.formula_code.starts_with("CS"))
        printer_print(" Now, more than ever, proper nutrition is important to your pet.\n");
    if (visit.for_nursing_mother())
        printer_printf(" Nursing mothers should not go off their feed for more than 24 to 36 hours.\n"
                       " If you see this occur or if you have any other questions about\n"
                       " %s's dietary requirements, please contact our hospital.\n\n",
                       visit.pet_name.c_str());
    else
        printer_printf(" Please do not hesitate to call if you have any questions about\n"
                       " %s's dietary requirements.\n",
                       visit.pet_name.c_str());
}

void print_in_bold(const std::string& text)
{
    // Bold lasts until the end of this function, so a caller can set a few words in bold in the
    // middle of a line.
    const bold_print bold;
    printer_print(text);
}

// Tells for which formulas the category's third equivalence text is printed as well. For p/2 this
// holds for cats only, so the formula alone does not decide it.
bool has_three_part_equivalence(const consultation& visit)
{
    const code<5> formula = visit.formula_code;
    return formula == "FG" || formula == "FM" || formula == "FML" || (formula == "p/2" && !visit.is_dog());
}

} // namespace

void print_weight_note(const consultation& visit)
{
    printer_printf(" %s needs can vary.  Adjust the amount recommended as necessary to maintain\n"
                   " optimal weight.  If you are unsure about the proper weight for your %s,\n"
                   " please contact our hospital.\n \n",
                   visit.is_dog() ? "Dogs'" : "Cats'", visit.is_dog() ? "dog" : "cat");
}

void print_feeding_advice(const consultation& visit)
{
    // The order matters: a growing pet gets the growth text even if its formula also counts as a
    // young one, and the preventive text is left for the other young formulas.
    if (visit.for_growing_pet())
        print_growth_benefits(visit);
    else if (is_young_formula(visit.formula_code))
        print_preventive_benefits(visit.formula_code);
    else
        print_transition_advice(visit);
    print_closing_lines(visit);
    printer_newline();
}

void print_canned_dry_rule(const consultation& visit)
{
    const category_record& category = visit.current_category;
    const std::string line = line_name(visit.line_code);
    // The heading reads, for example, "Ambrel" and then the category's name; its length is used
    // again below to place a line break.
    const std::string heading = line.empty() ? category.category_name : line + ' ' + category.category_name;
    const bool three_parts = has_three_part_equivalence(visit);

    print_in_bold("Feeding Canned and Dry Products\n");
    // Starts after the title, which therefore keeps its normal width, and holds for the rest of
    // the section.
    const compressed_print compressed;
    print_in_bold(heading);
    printer_print(
        " is available in both canned and dry forms, and the following rule of thumb can be used:\n");
    // The caller has made sure that the first text is there. The third one follows in brackets
    // only for the formulas chosen above, and the sentence ends without a line break because the
    // next one continues on the same line.
    print_in_bold(category.equivalence_text_1 + " is about the same as feeding " +
                  category.equivalence_text_2 +
                  (three_parts ? " (" + category.equivalence_text_3 + ").  " : ".  "));
    // Just one line break falls here. It comes before "Portions" when there are three parts or the
    // heading is under 26 characters, and after it otherwise.
    printer_printf("Please keep in mind feeding suggestions are only starting points.%s"
                   "should be adjusted as needed to keep the pet at its optimal body weight.\n",
                   three_parts || heading.size() < 26 ? "\nPortions " : "  Portions\n");
}
