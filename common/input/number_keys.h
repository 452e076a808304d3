// The keys that both number fields treat alike: signs, the calculator's key and the refused characters.
#pragma once

#include "common/input/number_field.h"

// The sign cell left of a number field.
class field_sign {
public:
    field_sign(int row, int col, bool allowed) : row_{row}, col_{col}, allowed_{allowed} {}

    bool negative() const { return negative_; }

    void start_negative();
    void type(key_code key, field_message_line& messages);
    void clear();
    // For a field that is being left. Without a sign the cell is touched only where one is allowed.
    void show_minus() const;
    void show_minus_or_blank() const;

private:
    int row_, col_;
    bool allowed_;
    bool negative_ = false;
};

// The two fields word and place these slightly differently.
struct number_refusals {
    std::string_view punctuation;
    int blank_col;
};

void refuse_non_digit(key_code key, const number_refusals& refusals, field_message_line& messages);

// C is the calculator's key only while there is no practice settings file.
bool is_calculator_key(key_code key);
