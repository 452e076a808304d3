// Code page 437, the character set of the screen and the data files. Every code is a picture, none a command.
#pragma once

#include <string>

char16_t code_page_glyph(unsigned char code);
std::string code_page_utf8(unsigned char code);
// The nearest printable ASCII character.
char code_page_stand_in(unsigned char code);
