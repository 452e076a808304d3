#include "platform/printer_kit/printer_language.h"

#include <optional>

namespace {

using namespace std::string_view_literals;

// Octal, because a hexadecimal escape would swallow the letters after it. \033 is Esc.
// clang-format off
constexpr printer_language LANGUAGES[]{
    {
        .name = "ESC/P",
        .reset = "\033@"           // initialise
                 "\0332\033C\102"  // six lines an inch, 66 to a page
                 "\033t\001\0336"  // the PC's characters, all of them printable
                 "\033P"sv,        // ten characters an inch
        .letter_quality = {"\033x\0"sv, "\033x\001\033k\002"}, // with Courier
        .bold = {"\033F", "\033E"},
        .compressed = {"\022", "\017"},
        .underline = {"\033-\0"sv, "\033-\001"},
    },
    {
        .name = "Proprinter",
        // It has no one command for this.
        .reset = "\030"                    // drop an unfinished line
                 "\033H\033T\033W\0"       // no double strike, script or double width
                 "\033A\014\0332\033C\102" // six lines an inch, 66 to a page
                 "\0336"sv,                // character set 2
        .letter_quality = {"\033I\0"sv, "\033I\002"},
        .bold = {"\033F", "\033E"},
        .compressed = {"\022", "\017"},
        .underline = {"\033-\0"sv, "\033-\001"},
    },
    {
        .name = "PCL",
        .reset = "\033E"               // reset
                 "\033&l2a0o6d"        // Letter, portrait, six lines an inch
                 "0l0E"                // no perforation skip, which may reset the top margin; then no margin
                 "\033(10U\033(s0p0S", // PC-8, fixed pitch, upright
        .letter_quality = {"\033(s0t1Q", "\033(s3t2Q"}, // Line Printer or Courier
        .bold = {"\033(s0B", "\033(s3B"},
        .compressed = {"\033(s10h12V", "\033(s16.67h8.5V\033&k7.05H"}, // the small font, spaced at 17
        .underline = {"\033&d@", "\033&d0D"},
    },
};
// clang-format on

// All switches every time, since on some printers one disturbs another.
std::string style_bytes(const text_style& style, const printer_language& language)
{
    std::string bytes;
    const auto set = [&](const printer_switch& codes, bool on) { bytes += on ? codes.on : codes.off; };
    set(language.letter_quality, style.letter_quality);
    set(language.bold, style.bold);
    set(language.compressed, style.compressed);
    set(language.underline, style.underlined);
    return bytes;
}

class page_writer {
public:
    explicit page_writer(const printer_language& language) : language_{language}, bytes_{language.reset} {}

    void write(const text_run& run)
    {
        for (; line_ < run.line; ++line_)
            return_carriage("\r\n");
        if (run.offset < offset_)
            return_carriage("\r");
        if (const int gap = (run.offset - offset_) / run.style.character_steps(); gap > 0) {
            text_style plain = run.style;
            plain.underlined = false;
            select(plain);
            bytes_.append(gap, ' ');
        }
        select(run.style);
        bytes_ += run.text;
        offset_ = run.end();
    }

    std::string finish()
    {
        select({.letter_quality = style_ && style_->letter_quality});
        return bytes_ + "\r\f";
    }

private:
    void return_carriage(std::string_view codes)
    {
        bytes_ += codes;
        offset_ = 0;
    }

    void select(const text_style& style)
    {
        if (style != style_)
            bytes_ += style_bytes(style, language_);
        style_ = style;
    }

    const printer_language& language_;
    std::string bytes_;
    std::optional<text_style> style_;
    int line_ = 0, offset_ = 0;
};

} // namespace

const printer_language* find_printer_language(std::string_view name)
{
    for (const printer_language& language : LANGUAGES)
        if (language.name == name)
            return &language;
    return nullptr;
}

std::string page_bytes(const printed_page& page, const printer_language& language)
{
    page_writer writer{language};
    for (const text_run& run : page.runs)
        writer.write(run);
    return writer.finish();
}
