// Drives the built programs on a pseudo-terminal and prints medians beside the machine's own floor.

#include "common/data/product_record.h"
#include "platform/support/formatted.h"
#include "tests/rig/pty_program.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;
using trial = std::function<double()>;

// Words that come with the first screen of each, however little of it has to be sent.
constexpr std::string_view MENU_READY = "Selection:";
constexpr std::string_view ADVISOR_READY = "Skip";
constexpr std::string_view PRICES_READY = "ESC to Exit";

std::string built(const std::string& name)
{
    return PLENDA_BIN_DIR "/" + name;
}

// Returns only once the text has been seen. If the output lacks it, the whole run ends with a
// failure status, so callers have no result to check.
void await(const pty_program& program, std::string_view text)
{
    if (program.read_until(text).find(text) == std::string::npos) {
        std::fprintf(stderr, "never saw \"%s\"\n", std::string{text}.c_str());
        std::exit(EXIT_FAILURE);
    }
}

double milliseconds_since(steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>{steady_clock::now() - start}.count();
}

// The clock starts before the program is constructed, so launching the process counts. The figure
// is taken before the program object is destroyed, so ending the process does not.
double time_start(const std::vector<std::string>& command, std::string_view ready)
{
    const auto start = steady_clock::now();
    const pty_program program{command};
    await(program, ready);
    return milliseconds_since(start);
}

// Waiting for the program to fall idle comes before the clock starts, so work left from the
// previous step is not charged to these keys.
double time_keys(const pty_program& program, std::string_view keys, std::string_view answer)
{
    program.await_idle();
    const auto start = steady_clock::now();
    program.send(keys);
    await(program, answer);
    return milliseconds_since(start);
}

// The two take turns, so that a change in the machine's load falls on both.
void compare(const char* what, const char* floor_name, const char* target, int runs, const trial& ours,
             const trial& floor)
{
    // Index 0 holds the times of our program, index 1 those of the floor.
    std::vector<double> times[2];
    for (int run = 0; run < runs; ++run) {
        times[0].push_back(ours());
        times[1].push_back(floor());
    }
    // Sorts each of the two lists by itself. With an odd number of runs, runs / 2 is then the
    // exact middle: index 10 of 21.
    std::ranges::for_each(times, std::ranges::sort);
    const double median = times[0][runs / 2], floor_median = times[1][runs / 2];
    std::printf("%-34s %7.3f ms  %-18s %6.3f ms  %5.2f x  (%s)\n", what, median, floor_name, floor_median,
                median / floor_median, target);
}

double start_echo()
{
    return time_start({"/bin/echo", "ready"}, "ready");
}

double start_advisor()
{
    return time_start({built("bwl245")}, ADVISOR_READY);
}

// Each trial starts a fresh menu, but its start is left out: only the time from the key to the
// advisor's first screen counts.
double hand_over()
{
    const pty_program menu{{built("bwlmain"), "main"}};
    await(menu, MENU_READY);
    return time_keys(menu, "1\r", ADVISOR_READY);
}

void measure_echo()
{
    const pty_program advisor{{built("bwl245")}};
    const pty_program cat{{"/bin/cat"}, true};
    await(advisor, ADVISOR_READY);
    // A full field takes further letters on its last position, so two letters in turn always show.
    int turn = 0;
    // Both programs share this counter. As compare calls them in turn, turns 0 and 1 type "q" into
    // each and turns 2 and 3 type "z", so each program sees its letter change every time.
    const auto letter = [&] { return turn++ % 4 < 2 ? "q" : "z"; };
    const auto echo_of = [&](const pty_program& program) {
        return [&] {
            const char* typed = letter();
            return time_keys(program, typed, typed);
        };
    };
    compare("key to echo in a field", "cat", "at most 1.5", 2001, echo_of(advisor), echo_of(cat));
}

void measure_memory()
{
    const struct {
        std::vector<std::string> command;
        std::string_view keys, done;
    } sittings[]{
        {{"bwl245"}, "Ann\rrex\rcm\r32\r140\r\r\r\ry\r\t\ry\r\rn\r", "Skip"},
        {{"bwlmain", "main"}, "u\r3\r\r\r", "Correct?"},
        {{"bwl247"}, "dd1\r", "Feeding"},
        {{"bwl244"}, "\r\r", PRICES_READY},
        {{"bwlinst"}, "", "INSTALLATION"},
    };
    // The bindings are a copy, because the table is const and the command's first word is replaced
    // by its full path. The exchange keeps the short name for the report.
    for (auto [command, keys, done] : sittings) {
        const std::string name = std::exchange(command[0], built(command[0]));
        const pty_program program{command};
        program.send(keys);
        await(program, done);
        program.await_idle();
        // VmHWM is the peak resident size that Linux reports in kB, hence the division by 1024. It
        // is read while the process still lives, after its work has settled.
        std::printf("peak memory of %-19s %7.2f MiB (under 3)\n", name.c_str(),
                    static_cast<double>(program.status_figure("VmHWM")) / 1024);
    }
}

// The sample practice with that many products, all in the first therapeutic category.
void enter_practice_of(int products, const fs::path& root)
{
    // The directory is built on the first call for a size; later calls only change into it.
    const fs::path directory = root / std::to_string(products);
    if (!fs::exists(directory)) {
        fs::copy(PLENDA_DATA_DIR, directory);
        std::string bytes;
        // Names change letter every four products: 0 to 3 say "Food A", 4 to 7 "Food B", 8 to 11
        // "Food A" again. The page-turn trials tell the pages apart by that letter.
        for (int i = 0; i < products; ++i)
            bytes +=
                encode_record(product_record{"CU", species::both, "p/1", "1",
                                             formatted("Food %c of the long catalogue", 'A' + i / 4 % 2)});
        // With 0 products the copied sample catalogue stays as it is.
        if (products > 0 && !replace_file((directory / product_record::FILE_NAME).string(), bytes))
            std::exit(EXIT_FAILURE);
    }
    fs::current_path(directory);
}

void measure_long_catalogue(const fs::path& root)
{
    // The current directory belongs to the whole process and the two sizes take turns, so each
    // trial enters its own directory again. That happens outside the timed part.
    const auto start_with = [&](int products) {
        return [&root, products] {
            enter_practice_of(products, root);
            return start_advisor();
        };
    };
    compare("start with 100,000 products", "with 10,000", "linear: about 10", 21, start_with(100000),
            start_with(10000));

    const auto page_turns = [&](int products) {
        enter_practice_of(products, root);
        // Shared ownership keeps the program alive between trials and lets the lambda be copied,
        // which std::function requires.
        auto advisor = std::make_shared<pty_program>(std::vector{built("bwl245")});
        advisor->send("\r\rcm\r11");
        await(*advisor, "AVAILABLE");
        // Odd calls go forward and wait for "B", even calls go back and wait for "A", so the
        // trials swing between the same two pages.
        return [advisor, forward = false]() mutable {
            forward = !forward;
            return forward ? time_keys(*advisor, "\r", "B") : time_keys(*advisor, "\x1b[A", "A");
        };
    };
    compare("page turn with 100,000 products", "with 100", "about 1", 1001, page_turns(100000),
            page_turns(100));
}

} // namespace

int main()
{
    std::string root = fs::temp_directory_path() / "plenda-bench-XXXXXX";
    if (!mkdtemp(root.data()))
        return EXIT_FAILURE;
    // This must precede writing the settings, whose relative name then falls in this directory.
    enter_practice_of(0, root);
    setenv("SL_PDB", "bwlprt.pdb", 1);
    setenv("TERM", "xterm-256color", 1);
    unsetenv("LPT1");
    // Thirteen lines in the order that practice_settings reads: the name, nine empty texts, the
    // weight unit, the display letter and the print quality.
    if (!replace_file("ZEVDSET.KPL", "Bench\n\n\n\n\n\n\n\n\n\n3\nC\nD\n"))
        return EXIT_FAILURE;

    compare("start to the advisor's screen", "/bin/echo", "at most 2", 301, start_advisor, start_echo);
    compare("hand-over from menu to advisor", "/bin/echo", "at most 2.5", 301, hand_over, start_echo);
    measure_echo();
    measure_memory();
    measure_long_catalogue(root);
    fs::remove_all(root);
}
