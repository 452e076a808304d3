// A key is its character's code, or for an extended key its PC scan code times 256.
#pragma once

using key_code = int;

constexpr key_code KEY_BACKSPACE = 8;
constexpr key_code KEY_TAB = 9;
constexpr key_code KEY_ENTER = 13;
constexpr key_code KEY_CTRL_Z = 26;
constexpr key_code KEY_ESC = 27;

constexpr key_code KEY_F1 = 0x3B00;
constexpr key_code KEY_F2 = 0x3C00;
constexpr key_code KEY_F3 = 0x3D00;
constexpr key_code KEY_F4 = 0x3E00;
constexpr key_code KEY_F5 = 0x3F00;
constexpr key_code KEY_F6 = 0x4000;
constexpr key_code KEY_F7 = 0x4100;
constexpr key_code KEY_F8 = 0x4200;
constexpr key_code KEY_F9 = 0x4300;
constexpr key_code KEY_F10 = 0x4400;
constexpr key_code KEY_HOME = 0x4700;
constexpr key_code KEY_UP = 0x4800;
constexpr key_code KEY_PAGE_UP = 0x4900;
constexpr key_code KEY_LEFT = 0x4B00;
constexpr key_code KEY_RIGHT = 0x4D00;
constexpr key_code KEY_END = 0x4F00;
constexpr key_code KEY_DOWN = 0x5000;
constexpr key_code KEY_PAGE_DOWN = 0x5100;
constexpr key_code KEY_INS = 0x5200;
constexpr key_code KEY_DEL = 0x5300;

constexpr key_code KEY_CTRL_F1 = 0x5E00;
constexpr key_code KEY_CTRL_F2 = 0x5F00;
constexpr key_code KEY_CTRL_F3 = 0x6000;
constexpr key_code KEY_CTRL_F4 = 0x6100;
constexpr key_code KEY_CTRL_F5 = 0x6200;
constexpr key_code KEY_CTRL_F6 = 0x6300;
constexpr key_code KEY_CTRL_F7 = 0x6400;
constexpr key_code KEY_CTRL_F8 = 0x6500;
constexpr key_code KEY_CTRL_F9 = 0x6600;
constexpr key_code KEY_CTRL_F10 = 0x6700;
constexpr key_code KEY_CTRL_HOME = 0x7700;
constexpr key_code KEY_CTRL_UP = 0x8D00;
constexpr key_code KEY_CTRL_PAGE_UP = 0x8400;
constexpr key_code KEY_CTRL_LEFT = 0x7300;
constexpr key_code KEY_CTRL_RIGHT = 0x7400;
constexpr key_code KEY_CTRL_END = 0x7500;
constexpr key_code KEY_CTRL_DOWN = 0x9100;
constexpr key_code KEY_CTRL_PAGE_DOWN = 0x7600;
constexpr key_code KEY_CTRL_INS = 0x9200;
constexpr key_code KEY_CTRL_DEL = 0x9300;
