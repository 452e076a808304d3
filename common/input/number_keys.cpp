/*
 * Keeps and draws the sign of a number field, and picks the message for a refused character.
 * type() draws a sign as it is typed, the field asks negative() on accepting, and the show
 * functions redraw the cell on leaving.
 */
#include "common/input/number_keys.h"

#include "common/data/practice_settings.h"
#include "platform/support/text.h"

void field_sign::start_negative()
{
    negative_ = true;
    print_field_text(row_, col_, "-", field_look::editing);
}

void field_sign::type(key_code key, field_message_line& messages)
{
    if (allowed_) {
        // The key sets the sign rather than flipping it: a second minus changes nothing, and a
        // plus takes it back.
        negative_ = key == '-';
        print_field_text(row_, col_, negative_ ? "-" : "+", field_look::editing);
    } else if (key == '-') {
        messages.show(30, "  Positive Value Only  ");
    }
}

void field_sign::clear()
{
    // Where no sign is allowed the cell is not the field's, but an old value may have put its minus there.
    if (allowed_ || negative_)
        print_field_text(row_, col_, " ", allowed_ ? field_look::editing : field_look::left);
    negative_ = false;
}

void field_sign::show_minus() const
{
    if (negative_)
        print_field_text(row_, col_, "-", field_look::left);
}

void field_sign::show_minus_or_blank() const
{
    // A plus shown during editing gives way to a blank here.
    if (negative_ || allowed_)
        print_field_text(row_, col_, negative_ ? "-" : " ", field_look::left);
}

void refuse_non_digit(key_code key, const number_refusals& refusals, field_message_line& messages)
{
    if (is_punctuation(key))
        messages.show(20, refusals.punctuation);
    else if (key == ' ')
        messages.show(refusals.blank_col, "  Spaces NOT Allowed, Digits Only  ");
    else
        messages.show(34, "  Digits Only  ");
}

bool is_calculator_key(key_code key)
{
    // Either case of the letter counts.
    return to_upper(key) == 'C' && !practice_settings_file_exists();
}
