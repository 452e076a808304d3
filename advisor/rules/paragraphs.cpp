/*
 * Chooses the personal paragraphs of a profile and sets them in lines. A paragraph is a constant
 * text with placeholders; wrap_word_paragraph splits it into words, expands each one for the
 * consultation and hands it to a line_filler, which keeps the column and breaks the lines. Since
 * the breaking comes after the expansion, long pet and clinic names are measured at their real
 * length.
 */
#include "advisor/rules/paragraphs.h"

#include "advisor/rules/placeholders.h"

namespace {

// The fallback for formulas without a row in MAIN_PARAGRAPHS. In all these texts a placeholder
// must stand between blanks, because it is looked up as a whole word; a period after it is
// therefore written apart and joined again when the text is wrapped.
constexpr word_paragraph CONDITION_PARAGRAPH =
    "With <<PET'S>> current condition, specific amounts of nutrients, such as protein, fats, and "
    "carbohydrates (plus requirements for vitamins and minerals) are needed to meet <<HISHER>> health "
    "requirements. These dietary needs will best be met by feeding <<LUMCUR>> <<CATDESC>> .";

constexpr word_paragraph CANINE_GROWTH_PARAGRAPH =
    "Growing up is the most pivotal life stage in <<PET'S>> development. Puppies play hard and nap "
    "frequently. They also have much greater nutrient requirements than adult dogs. These dietary needs "
    "will be met by feeding Lumena Canine Growth.";

constexpr word_paragraph FELINE_GROWTH_PARAGRAPH =
    "Growing up is the most pivotal life stage in <<PET'S>> development. Kittens are energetic, and "
    "playful. During this time, they will have increased nutritional requirements until 9 to 12 months of "
    "age. These dietary needs will be met by feeding Lumena Feline Growth.";

// No comma follows the placeholder for the young, because its expansion brings one: "puppies," or
// "kittens,".
constexpr word_paragraph NURSING_PARAGRAPH =
    "<<LUMAMB>> <<GROAMB>> is recommended for pregnant or nursing <<DOGSCATS>> to promote proper fetal "
    "development and milk production. It will also help <<PET>> maintain her proper weight while nursing. "
    "Because this product is the appropriate food for <<PUPPIESKITTENS>> it allows for smooth transition "
    "at weaning.";

// Names no food itself. The clinic sentence that main_paragraph_text appends does that outside the
// Curalis line.
constexpr word_paragraph MAINTENANCE_PARAGRAPH =
    "Since you care about keeping <<PET>> in the best condition possible, <<HISHER>> dietary needs should "
    "be considered. Indeed, proper nutrition represents the largest influence you can have on a day to "
    "day basis.";

constexpr word_paragraph GOOD_CONDITION_PARAGRAPH =
    "<<PET>> is in good overall condition, and it is apparent that <<HESHE>> is well taken care of at "
    "home. To keep <<HIMHER>> in good physical condition, we recommend a sound food that will meet "
    "<<PET'S>> specific nutritional requirements.";

constexpr word_paragraph ENERGY_PARAGRAPH =
    "Because of <<PET'S>> higher energy demands, <<HESHE>> will benefit from a high quality food that "
    "meets <<HISHER>> specific nutrient requirements.";

constexpr word_paragraph MATURE_PARAGRAPH =
    "As <<PET>> enters the mature stage of life, the quality of <<HISHER>> pet food takes on increasing "
    "importance. A high quality food can keep your pet nutritionally sound, and can even help minimize "
    "certain problems associated with aging.";

// The placeholder before "life" expands to a possessive, "dog's" or "cat's".
constexpr word_paragraph YOUNG_PARAGRAPH =
    "The period of growth and development is the most important time in a <<CATDOG>> life. Proper "
    "nutrition during this stage contributes to lifelong health. We believe that, just like you, your "
    "<<KITPUP>> should avoid excesses of certain nutrients to help reduce the risk or severity of "
    "diet-related disease.";

constexpr word_paragraph CLINIC_SENTENCE =
    "The entire staff at <<CLINIC>> believes that <<PET'S>> dietary needs will best be met by feeding "
    "<<LUMCUR>> <<CATDESC>> .";

constexpr word_paragraph NURSING_SUMMARY_PARAGRAPH =
    "Pregnant or nursing <<DOGSCATS>> should be fed free choice until weaning.";

constexpr word_paragraph KITTEN_SUMMARY_PARAGRAPH =
    "Feed kittens free choice until they are 6 months old. Then meal feed 2 to 3 times daily until one "
    "year of age. Then gradually convert <<HIMHER>> over to <<LUMAMB>> <<MAINTAMB>> for adult cats.";

// The months come from growth_months in the consultation, which must be filled in before this text
// is expanded.
constexpr word_paragraph PUPPY_SUMMARY_PARAGRAPH =
    "Feed <<PET>> 2 or 3 times a day the amount <<HESHE>> will eat in 10 to 20 minutes per meal. Remove "
    "any remaining food. Feed <<PET>> <<LUMAMB>> <<GROAMB>> until <<HESHE>> reaches <<MONTHS>> months of "
    "age. Then gradually convert <<HIMHER>> over to <<LUMAMB>> <<MAINTAMB>> for adult dogs.";

struct paragraph_choice {
    code<5> formula;
    word_paragraph paragraph;
};

// The whole code is compared, so CM and CML are separate rows and a new formula needs a row of its
// own to avoid the fallback.
constexpr paragraph_choice MAIN_PARAGRAPHS[]{
    {"CM", MAINTENANCE_PARAGRAPH},     {"FM", MAINTENANCE_PARAGRAPH},     {"CADU", MAINTENANCE_PARAGRAPH},
    {"FADU", MAINTENANCE_PARAGRAPH},   {"CCN", MAINTENANCE_PARAGRAPH},    {"CML", GOOD_CONDITION_PARAGRAPH},
    {"FML", GOOD_CONDITION_PARAGRAPH}, {"CCL", GOOD_CONDITION_PARAGRAPH}, {"CP", ENERGY_PARAGRAPH},
    {"CCA", ENERGY_PARAGRAPH},         {"CS", MATURE_PARAGRAPH},          {"CGER", MATURE_PARAGRAPH},
    {"CPUP", YOUNG_PARAGRAPH},         {"FKIT", YOUNG_PARAGRAPH},
};

// The width includes the indent: 78 columns are left for words here, and 72 in the summary.
constexpr paragraph_measure MAIN_MEASURE{.indent = 1, .width = 79};
constexpr paragraph_measure SUMMARY_MEASURE{.indent = 3, .width = 75};

// The growth cases come before the table. An empty result means that the profile has no such
// paragraph: a nursing mother in the Ambrel line, or a growing pet whose category serves both
// species, for which neither growth text would fit.
word_paragraph select_main_paragraph(const consultation& visit)
{
    if (visit.for_nursing_mother())
        return visit.line_code == AMBREL_LINE ? "" : NURSING_PARAGRAPH;
    if (visit.for_growing_pet() && visit.category_species == species::both)
        return "";
    if (visit.for_growing_pet())
        return visit.category_species == species::canine ? CANINE_GROWTH_PARAGRAPH : FELINE_GROWTH_PARAGRAPH;
    for (const auto& [formula, paragraph] : MAIN_PARAGRAPHS)
        if (formula == visit.formula_code)
            return paragraph;
    return CONDITION_PARAGRAPH;
}

// Builds the text word by word. The column counts what stands on the current line, indent and
// blanks included, and is 0 only before the first word.
class line_filler {
public:
    explicit line_filler(paragraph_measure measure) : measure_{measure} {}

    void add_word(const std::string& word)
    {
        if (column_ == 0)
            start_line();
        // A word may end exactly at the width. One that is longer than a whole line is not split
        // but runs past the edge.
        if (column_ + length_of(word) > measure_.width) {
            text += '\n';
            start_line();
        }
        text += word;
        column_ += length_of(word);
        // A period at the end of a word counts as the end of a sentence and gets the second blank.
        if (word.ends_with('.'))
            add_blank();
        add_blank();
    }

    std::string text;

private:
    void start_line()
    {
        text += blanks(measure_.indent);
        column_ = measure_.indent;
    }

    void add_blank()
    {
        // The column advances even when the blank is not written. A word that ends at the width
        // thus leaves the column past it, and the next word starts a new line without a blank
        // hanging over the edge.
        if (++column_ <= measure_.width)
            text += ' ';
    }

    paragraph_measure measure_;
    int column_ = 0;
};

} // namespace

std::string wrap_word_paragraph(word_paragraph paragraph, paragraph_measure measure,
                                const consultation& visit, const practice_settings& practice)
{
    const std::vector<std::string> words = split_words(paragraph);
    line_filler lines{measure};
    for (std::size_t i = 0; i < words.size(); ++i) {
        // An expansion is added as one word, so a name with a blank in it, such as "Curalis
        // Ambrel", is not broken between lines.
        std::string text = expand_placeholder(words[i], visit, practice);
        if (text.empty())
            text = words[i];
        else if (i + 1 < words.size() && words[i + 1] == ".")
            text += words[++i];
        lines.add_word(text);
    }
    return lines.text;
}

std::string main_paragraph_text(const consultation& visit, const practice_settings& practice)
{
    std::string paragraph{select_main_paragraph(visit)};
    // The formulas that can have an empty main paragraph are all growth formulas, so the clinic
    // sentence always has a text before it.
    if (visit.line_code != CURALIS_LINE && !is_growth_formula(visit.formula_code))
        paragraph.append(" ").append(CLINIC_SENTENCE);
    return wrap_word_paragraph(paragraph, MAIN_MEASURE, visit, practice);
}

std::string growth_summary_text(const consultation& visit, const practice_settings& practice)
{
    // Goes by the species of the pet, while the main paragraph goes by that of the category. The
    // second purpose overrides either text.
    const word_paragraph for_young = visit.is_dog() ? PUPPY_SUMMARY_PARAGRAPH : KITTEN_SUMMARY_PARAGRAPH;
    return wrap_word_paragraph(visit.for_second_purpose() ? NURSING_SUMMARY_PARAGRAPH : for_young,
                               SUMMARY_MEASURE, visit, practice);
}

// Moves the end of the sentence down as the name grows, which keeps the second line within 55
// characters: 40 before the name, then either 6 for the name and 9 for " healthy." or 15 for the
// name alone. A longer name goes to the third line. With a short name the third line is a single
// blank, not an empty string.
std::array<std::string, 3> preventive_plan_advice(const std::string& pet_name)
{
    const std::string first = "Please enroll in the Ambrel Preventive Care Plan and let Vesk's";
    const std::string second = "Curalis Ambrel pay you $20 to help keep ";
    if (pet_name.size() <= 6)
        return {first, second + pet_name + " healthy.", " "};
    if (pet_name.size() <= 15)
        return {first, second + pet_name, "healthy."};
    return {first, second, pet_name + " healthy."};
}
