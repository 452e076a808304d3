// The one terminal of a chain of programs: the memory they share, taking the terminal and giving it back.
//
// The program that first needs a screen owns the session, and so does whatever replaces it, being the
// same process. Children join it. Only the owner gives the terminal back at the end, however that comes.
#pragma once

#include "platform/console_kit/key_codes.h"
#include "platform/console_kit/terminal_view.h"

#include <array>
#include <sys/types.h>
#include <termios.h>

enum class terminal_use {
    shell,  // in its first mode, the prompt's place made ready
    screen, // in our mode, showing the cells
    lines,  // in its first mode, cleared for a last message on standard output
};

struct key_queue {
    std::array<key_code, 1024> keys{};
    std::size_t first = 0;
    std::size_t count = 0;
};

struct terminal_session {
    video_memory video;
    terminal_view view;
    terminal_traits traits;
    key_queue unread;
    terminal_use use = terminal_use::shell;
    bool suspend_key_active = true;
    termios first_mode{};
    pid_t owner = 0;
};

// Opens the session when there is none. Ends the program with one line when the terminal will not do.
terminal_session& current_session();

// Sends what has changed, in one write. Nothing happens while no program of the chain has drawn.
void terminal_present();
// Before a child is started and waited for.
void terminal_lend_to_child();
// Ctrl-Z suspends the chain, except where a program wants it as a key.
bool terminal_is_suspend_key(key_code key);
// Gives the terminal back, and only then stops the job. Were the key left to the terminal, a script that
// started the chain would stop first, and its shell would prompt on our screen and in our mode.
void terminal_suspend();
// Clears the terminal and gives it back, so that standard output starts at its top.
void terminal_clear_for_lines();
void terminal_ignore_interrupt(bool ignore);
[[noreturn]] void terminal_has_gone();

// Holds signals back from its construction until the replacing program has joined the session, or until
// its destruction when there was no replacement. In between nobody could give the terminal back.
class terminal_hand_over {
public:
    terminal_hand_over();
    terminal_hand_over(const terminal_hand_over&) = delete;
    terminal_hand_over& operator=(const terminal_hand_over&) = delete;
    ~terminal_hand_over();
};
