// A short list with a highlight that the arrow keys move.
#pragma once

#include <span>
#include <string>

enum class list_paging { off, on };
enum class list_exit { chosen, esc, previous_page, next_page };

// `index` is the highlighted line, from 0, before and after. The highlight does not move onto a blank line.
list_exit select_list_item(int top_row, int col, std::span<const std::string> lines, int& index,
                           list_paging paging);
