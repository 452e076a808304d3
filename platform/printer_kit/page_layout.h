// Lays text out on US Letter pages, six lines an inch.
#pragma once

#include <string>
#include <vector>

// Along a line, places count in 1/170 inch, so that both pitches are whole numbers.
constexpr int STEPS_PER_INCH = 170;
constexpr int LINES_PER_INCH = 6;
constexpr double PAPER_WIDTH_INCHES = 8.5;
constexpr double PAPER_HEIGHT_INCHES = 11;

struct text_style {
    bool compressed = false;
    bool bold = false;
    bool letter_quality = false;
    bool underlined = false;

    constexpr int character_steps() const { return STEPS_PER_INCH / (compressed ? 17 : 10); }
    bool operator==(const text_style&) const = default;
};

// Printable characters of code page 437 only.
struct text_run {
    int line = 0;   // from the top of the paper
    int offset = 0; // steps from the left margin
    text_style style;
    std::string text;

    int end() const { return offset + static_cast<int>(text.size()) * style.character_steps(); }
};

struct printed_page {
    double left_margin_inches = 0;
    std::vector<text_run> runs;
};

struct page_margins {
    double top = 0, left = 0, bottom = 0, right = 0; // inches
};

class page_layout {
public:
    explicit page_layout(const page_margins& margins);

    // Backspace, tab, line feed, form feed and carriage return act. Any other control code prints as '?'.
    void put(char character, const text_style& style);
    // Finishes the last page, unless nothing shows on it.
    void end_job();

    bool has_ink() const { return has_ink_; }
    std::vector<printed_page> take_finished_pages();

private:
    void place(char character, const text_style& style);
    void new_line();
    void finish_page();

    int first_line_, end_line_, line_steps_;
    int line_, offset_ = 0;
    printed_page page_;
    bool page_has_ink_ = false, has_ink_ = false;
    std::vector<printed_page> finished_;
};
