#include "platform/console_kit/terminal_session.h"

#include "platform/support/descriptor.h"
#include "platform/support/formatted.h"
#include "platform/support/ignored_signal.h"
#include "platform/support/text.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <span>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Holds the number of the inherited descriptor behind the shared memory.
constexpr const char* SESSION_VARIABLE = "PLENDA_CONSOLE";
constexpr int FEWEST_ROWS = 24;

constexpr int ENDING_SIGNALS[]{SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,   SIGALRM, SIGUSR1, SIGUSR2,
                               SIGPIPE, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,
                               SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,    SIGABRT, SIGTRAP, SIGSYS};
constexpr int REPAINT_SIGNALS[]{SIGWINCH, SIGCONT};

terminal_session* session = nullptr;
bool session_is_private = false;
volatile std::sig_atomic_t interrupt_ignored = 0;

void change_mask(int how, std::span<const int> signals)
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : signals)
        sigaddset(&set, signal);
    sigprocmask(how, &set, nullptr);
}

void handle(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_ONSTACK;
    sigfillset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

bool environment_mentions(const char* name, std::string_view word)
{
    const char* value = std::getenv(name);
    return value && lower_cased(value).find(word) != std::string::npos;
}

bool locale_is_utf8()
{
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return environment_mentions(name, "utf-8") || environment_mentions(name, "utf8");
    return false;
}

bool has_256_colors()
{
    for (const char* word : {"256", "direct", "kitty", "alacritty", "foot"})
        if (environment_mentions("TERM", word))
            return true;
    return std::getenv("COLORTERM") != nullptr;
}

// A serial line reports no size; the traits then keep the one they have.
void measure(terminal_traits& traits)
{
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        traits.rows = size.ws_row;
        traits.columns = size.ws_col;
    }
}

void set_screen_mode()
{
    termios mode = session->first_mode;
    mode.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
    mode.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    mode.c_lflag |= ISIG | NOFLSH; // a Ctrl-C that is ignored must not cost keys or half a screen
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    mode.c_cc[VQUIT] = _POSIX_VDISABLE;
    mode.c_cc[VSUSP] = _POSIX_VDISABLE; // see terminal_suspend
    tcsetattr(STDIN_FILENO, TCSANOW, &mode);
}

// Signal handlers call this.
void give_back()
{
    const pid_t foreground = tcgetpgrp(STDIN_FILENO);
    const bool shell_has_it = foreground > 0 && foreground != getpgrp();
    if (session->use == terminal_use::screen && shell_has_it) {
        write_all(STDOUT_FILENO, "\x1b[0m"); // it has set a mode and written its prompt already
    } else if (session->use == terminal_use::screen) {
        write_all(STDOUT_FILENO, "\x1b[0m\x1b[24;1H\r\n\x1b[J");
        tcsetattr(STDIN_FILENO, TCSANOW, &session->first_mode);
    } else if (session->use == terminal_use::lines) {
        write_all(STDOUT_FILENO, "\r\n");
    }
    session->use = terminal_use::shell;
}

void take_default_action(int signal)
{
    handle(signal, SIG_DFL);
    raise(signal);
    change_mask(SIG_UNBLOCK, {&signal, 1});
}

void on_ending_signal(int signal)
{
    if (signal == SIGINT && interrupt_ignored)
        return;
    if (session && session->owner == getpid())
        give_back();
    take_default_action(signal);
}

void on_suspend(int signal)
{
    const int saved_errno = errno;
    const bool owner = session->owner == getpid();
    if (owner)
        give_back();
    take_default_action(signal);
    handle(signal, on_suspend);
    // Without job control nothing was stopped, and a child would wait on in the shell's mode.
    if (owner)
        kill(0, SIGCONT);
    errno = saved_errno;
}

void on_repaint_signal(int signal)
{
    measure(session->traits);
    session->view.forget();
    if (signal == SIGCONT && session->use == terminal_use::screen)
        session->use = terminal_use::shell; // whoever had the terminal meanwhile set a mode of their own
}

void at_exit()
{
    if (session->owner != getpid())
        return;
    std::fflush(stdout);
    if (session->use == terminal_use::screen)
        terminal_present();
    give_back();
}

void watch_over_terminal()
{
    // A stack of their own lets the handlers run after a stack overflow too.
    static std::array<char, 65536> handler_stack;
    stack_t stack{};
    if (sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE) != 0) {
        stack = {.ss_sp = handler_stack.data(), .ss_size = handler_stack.size()};
        sigaltstack(&stack, nullptr);
    }

    for (const int signal : ENDING_SIGNALS)
        handle(signal, on_ending_signal);
    for (const int signal : REPAINT_SIGNALS)
        handle(signal, on_repaint_signal);
    handle(SIGTSTP, on_suspend);
    change_mask(SIG_BLOCK, REPAINT_SIGNALS);
    change_mask(SIG_UNBLOCK, ENDING_SIGNALS);
    std::atexit(at_exit);
}

void* map_session(int file)
{
    void* memory = mmap(nullptr, sizeof(terminal_session), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    return memory == MAP_FAILED ? nullptr : memory;
}

// Before main, because a program that never draws must still give an inherited terminal back.
[[gnu::constructor]] void join_inherited_session()
{
    const char* number = std::getenv(SESSION_VARIABLE);
    if (!number)
        return;
    const int file = leading_number(number);
    struct stat status {};
    if (fstat(file, &status) != 0 || status.st_nlink != 0 || status.st_size != sizeof(terminal_session))
        return;
    session = static_cast<terminal_session*>(map_session(file));
    if (!session)
        return;
    if (session->owner != getpid())
        prctl(PR_SET_PDEATHSIG, SIGHUP); // an orphan would fight the shell for keys
    watch_over_terminal();
}

[[noreturn]] void refuse(const std::string& reason)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, reason.c_str());
    std::exit(EXIT_FAILURE);
}

// A limit on the size of files also limits shared memory. Each program then has a screen of its own.
void* session_memory()
{
    const ignored_signal file_too_large{SIGXFSZ};
    const int file = memfd_create("plenda-console", 0);
    if (void* shared = ftruncate(file, sizeof(terminal_session)) == 0 ? map_session(file) : nullptr) {
        setenv(SESSION_VARIABLE, std::to_string(file).c_str(), 1);
        return shared;
    }
    close(file);
    session_is_private = true;
    return operator new(sizeof(terminal_session));
}

void open_session()
{
    termios first_mode{};
    if (!isatty(STDOUT_FILENO) || tcgetattr(STDIN_FILENO, &first_mode) != 0)
        refuse("this program needs a terminal");
    terminal_traits traits{.utf8 = locale_is_utf8(), .has_256_colors = has_256_colors()};
    measure(traits);
    if (traits.rows < FEWEST_ROWS || traits.columns < SCREEN_COLUMNS)
        refuse(
            formatted("the terminal is %d x %d and must be at least 80 x 24", traits.columns, traits.rows));

    session = new (session_memory())
        terminal_session{.traits = traits, .first_mode = first_mode, .owner = getpid()};
    watch_over_terminal();
}

void take_terminal()
{
    session->use = terminal_use::screen;
    session->view.forget();
    set_screen_mode();
}

} // namespace

terminal_session& current_session()
{
    if (!session)
        open_session();
    if (session->use != terminal_use::screen)
        take_terminal();
    return *session;
}

void terminal_present()
{
    if (!session || session->use != terminal_use::screen)
        return;
    if (!write_all(STDOUT_FILENO, session->view.update(session->video, session->traits)))
        terminal_has_gone();
}

void terminal_lend_to_child()
{
    terminal_present();
    if (session_is_private)
        give_back();
}

bool terminal_is_suspend_key(key_code key)
{
    return session->suspend_key_active && key == session->first_mode.c_cc[VSUSP];
}

void terminal_suspend()
{
    give_back();
    handle(SIGTSTP, SIG_DFL);
    kill(0, SIGTSTP);
    handle(SIGTSTP, on_suspend);
}

void terminal_clear_for_lines()
{
    if (isatty(STDOUT_FILENO))
        write_all(STDOUT_FILENO, "\x1b[0m\x1b[H\x1b[2J");
    if (session) {
        tcsetattr(STDIN_FILENO, TCSANOW, &session->first_mode);
        session->video = {};
        session->use = terminal_use::lines;
    }
}

void terminal_ignore_interrupt(bool ignore)
{
    // A handler that returns, not SIG_IGN: that would be inherited by the next program.
    interrupt_ignored = ignore;
    handle(SIGINT, on_ending_signal);
}

void terminal_has_gone()
{
    on_ending_signal(SIGHUP);
    std::_Exit(EXIT_FAILURE);
}

terminal_hand_over::terminal_hand_over()
{
    if (session_is_private)
        give_back();
    else if (session)
        change_mask(SIG_BLOCK, ENDING_SIGNALS);
}

terminal_hand_over::~terminal_hand_over()
{
    change_mask(SIG_UNBLOCK, ENDING_SIGNALS);
}
