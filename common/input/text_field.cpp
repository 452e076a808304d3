#include "common/input/text_field.h"

#include "common/input/keys.h"
#include "common/screen/ui_flags.h"
#include "common/screen/window.h"
#include "common/screen/writers.h"
#include "platform/support/text.h"

#include <algorithm>

namespace {

using enum field_look;

class text_field {
public:
    text_field(int row, int col, std::string& text, const text_field_rule& rule, field_start start)
        : row_{row}, col_{col}, width_{rule.width}, text_{text}, rule_{rule}, start_{start}
    {
        const std::string_view old_text = rule.pad ? up_to_nul(text_) : text_;
        text_ = padded(start == field_start::show_old ? old_text : "", width_);
        end_ = length_of(without_trailing(text_));
        show_text(editing);
        show_template(0, editing);
    }

    entry_result edit()
    {
        for (;;) {
            while (is_fixed(cursor_))
                store_and_advance(rule_.template_text[cursor_]);
            set_cursor(row_, col_ + cursor_);
            const key_code key = messages_.read_key();
            if (move_or_change(key))
                continue;
            if (const field_outcome outcome = is_printable(key) ? type(key) : leave(key))
                return *outcome;
        }
    }

private:
    bool move_or_change(key_code key)
    {
        switch (key) {
        case KEY_CTRL_RIGHT:
            word_right();
            break;
        case KEY_CTRL_LEFT:
            word_left();
            break;
        case KEY_CTRL_HOME:
            cursor_ = 0;
            break;
        case KEY_CTRL_END:
            cursor_ = end_;
            break;
        case KEY_LEFT:
            cursor_ = typed_position_before(cursor_);
            break;
        case KEY_RIGHT:
            cursor_ = std::min(cursor_ + (is_fixed(cursor_ + 1) ? 2 : 1), end_);
            break;
        case KEY_HOME:
            clear_from(0, editing);
            break;
        case KEY_END:
            clear_from(cursor_, left);
            break;
        case KEY_BACKSPACE:
            backspace();
            break;
        case KEY_INS:
            insert_blank();
            break;
        case KEY_DEL:
            delete_at_cursor();
            break;
        default:
            return false;
        }
        return true;
    }

    field_outcome leave(key_code key)
    {
        switch (key) {
        case KEY_ENTER:
            return accept();
        case KEY_UP:
            return ui_flags.prev_field_allowed ? finish(RESULT_PREVIOUS, left) : field_outcome{};
        case KEY_TAB:
            return rule_.tab_allowed ? step_aside(RESULT_TAB) : refuse(27, "  No Defaults Defined  ");
        case KEY_F2:
            return rule_.lookup_allowed ? step_aside(RESULT_LOOKUP) : refuse(33, "  F2 Not Allowed  ");
        case KEY_ESC:
            if (start_ == field_start::empty)
                text_ = blanks(width_);
            return step_aside(RESULT_ESC);
        default:
            return offer_hot_key(key);
        }
    }

    field_outcome type(key_code key)
    {
        if (rule_.no_punctuation && is_punctuation(key))
            return refuse(27, "  Punctuation Not Allowed  ");
        if (rule_.no_blanks && key == ' ')
            return refuse(27, "  Blanks Not Allowed  ");
        if (rule_.digits_only && !is_digit(key))
            return refuse(35, "  Only Digits  ");

        cursor_ = std::min(cursor_, width_ - 1);
        store_and_advance(static_cast<char>(rule_.upper_case ? to_upper(key) : key));
        if (cursor_ == width_ && rule_.auto_exit)
            return finish(RESULT_OK, editing);
        if (cursor_ == width_ && rule_.bell_at_end)
            ring_bell();
        return std::nullopt;
    }

    field_outcome accept()
    {
        if (end_ == 0 && rule_.input_required)
            return refuse(33, "  Input Required  ");
        if (end_ != 0 && end_ != width_ && rule_.completion_required)
            return refuse(33, "  Completion Required  ");
        return finish(RESULT_OK, left);
    }

    field_outcome finish(entry_result result, field_look template_look)
    {
        show_text(left);
        show_template(0, template_look);
        return result;
    }

    field_outcome step_aside(entry_result result)
    {
        show(0, start_ == field_start::show_old ? text_ : std::string(width_, '_'), left);
        return result;
    }

    field_outcome refuse(int col, std::string_view message)
    {
        messages_.show(col, message);
        return std::nullopt;
    }

    void word_right()
    {
        const std::size_t next_word = text_.find_first_not_of(' ', text_.find(' ', cursor_));
        cursor_ = static_cast<int>(std::min<std::size_t>(next_word, end_));
    }

    void word_left()
    {
        const std::string_view before = without_trailing(std::string_view{text_}.substr(0, cursor_));
        cursor_ = static_cast<int>(before.rfind(' ') + 1);
    }

    void clear_from(int position, field_look template_look)
    {
        cursor_ = end_ = position;
        text_ = padded(text_.substr(0, position), width_);
        show(position, std::string(width_ - position, '_'), editing);
        show_template(position, template_look);
    }

    void backspace()
    {
        if (cursor_ < end_) {
            refuse(21, "  Destructive Backspace Not Allowed  ");
        } else if (cursor_ > 0) {
            cursor_ = end_ = typed_position_before(end_);
            erase(end_);
        }
    }

    void insert_blank()
    {
        if (rule_.no_blanks) {
            refuse(33, "  Insert Not Allowed  ");
        } else if (cursor_ < end_ && end_ < width_) {
            for (int position = end_++; position > cursor_; --position)
                put(position, text_[position - 1], editing);
            erase(cursor_);
        }
    }

    // The typed characters close up; the fixed ones keep their places.
    void delete_at_cursor()
    {
        if (cursor_ >= end_)
            return;
        end_ = typed_position_before(end_);
        for (int position = cursor_; position < end_; ++position) {
            if (is_fixed(position + 1))
                continue;
            if (is_fixed(position))
                put(position - 1, text_[position + 1], left);
            else
                put(position, text_[position + 1], editing);
        }
        erase(end_);
    }

    bool is_fixed(int position) const
    {
        const int fixed_width = std::min(width_, length_of(rule_.template_text));
        return position < fixed_width && rule_.template_text[position] != ' ';
    }

    int typed_position_before(int position) const
    {
        const int before = std::max(position - 1, 0);
        return before > 0 && is_fixed(before) ? before - 1 : before;
    }

    void store_and_advance(char character)
    {
        put(cursor_++, character, editing);
        end_ = std::max(end_, cursor_);
    }

    void put(int position, char character, field_look look)
    {
        text_[position] = character;
        show(position, {&character, 1}, look);
    }

    void erase(int position)
    {
        text_[position] = ' ';
        show(position, "_", editing);
    }

    void show(int position, std::string_view text, field_look look) const
    {
        print_field_text(row_, col_ + position, text, look);
    }

    void show_text(field_look look) const
    {
        std::string shown{without_trailing(text_)};
        shown.resize(width_, '_');
        show(0, shown, look);
    }

    void show_template(int from, field_look look) const
    {
        for (int position = from; position < width_; ++position)
            if (is_fixed(position))
                show(position, rule_.template_text.substr(position, 1), look);
    }

    const int row_, col_, width_;
    std::string& text_;
    const text_field_rule& rule_;
    const field_start start_;
    field_message_line messages_{21, 59};
    int cursor_ = 0; // up to the width, which is past the last position
    int end_ = 0;    // one past the last position in use; a typed blank is in use
};

} // namespace

entry_result enter_text_field(int row, int col, std::string& text, const text_field_rule& rule,
                              field_start start)
{
    return text_field{row, col, text, rule, start}.edit();
}

entry_result window_enter_text(int row, int col, std::string& text, const text_field_rule& rule,
                               field_start start)
{
    return enter_text_field(window_row(row), window_col(col), text, rule, start);
}
