#include "platform/support/code_page.h"

#include <string_view>

namespace {

// The 32 control codes, then the codes from 127 up.
constexpr std::u16string_view GLYPHS = u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
                                       u"⌂"
                                       u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                       u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                       u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                       u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";

constexpr std::string_view STAND_INS = R"( ??????*????????><??????^v><??^v)"
                                       R"(?)"
                                       R"(CueaaaaceeeiiiAAE??ooouuyOU?????)"
                                       R"(aiounN???????!<>###|++++++|+++++)"
                                       R"(++++-++++++++=+++++++++++++#####)"
                                       R"(?s???????????????????????..???# )";

static_assert(GLYPHS.size() == 32 + 129 && STAND_INS.size() == GLYPHS.size());

constexpr bool is_ascii(unsigned char code)
{
    return code >= 32 && code < 127;
}

constexpr int table_index(unsigned char code)
{
    return code < 32 ? code : code - 127 + 32;
}

} // namespace

char16_t code_page_glyph(unsigned char code)
{
    return is_ascii(code) ? code : GLYPHS[table_index(code)];
}

char code_page_stand_in(unsigned char code)
{
    return is_ascii(code) ? static_cast<char>(code) : STAND_INS[table_index(code)];
}

std::string code_page_utf8(unsigned char code)
{
    const char16_t glyph = code_page_glyph(code);
    const auto tail = [glyph](int shift) { return static_cast<char>(0x80 | ((glyph >> shift) & 0x3F)); };
    if (glyph < 0x80)
        return {static_cast<char>(glyph)};
    if (glyph < 0x800)
        return {static_cast<char>(0xC0 | (glyph >> 6)), tail(0)};
    return {static_cast<char>(0xE0 | (glyph >> 12)), tail(6), tail(0)};
}
