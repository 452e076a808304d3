/*
 * Sets up sample data and a printer in the current directory and turns printed output back into
 * text that a test can compare. The install functions for data and printer also set environment
 * variables that lead programs to these files. printed_text runs the port file through
 * escp_reader, which holds back blanks and line ends until something visible follows; pdf_text
 * relies on qpdf and pdftotext instead.
 */
#include "tests/rig/printing.h"

#include "platform/support/formatted.h"
#include "tests/rig/scratch_directory.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace {

constexpr const char* PORT_FILE = "lpt1.prn";

void point_at_database()
{
    // Absolute, so that it still leads there from another directory.
    setenv("SL_PDB", std::filesystem::absolute("bwlprt.pdb").c_str(), 1);
}

class escp_reader {
public:
    explicit escp_reader(const std::string& bytes)
    {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] != '\033') {
                read_character(bytes[i]);
                continue;
            }
            const char command = bytes.at(++i);
            // These codes carry one byte more; a code missing here would have its parameter read
            // as text.
            const bool has_parameter = std::string_view{"Ctxk-"}.find(command) != std::string_view::npos;
            const char parameter = has_parameter ? bytes.at(++i) : '\0';
            if (command == 'E' || command == 'F')
                set('b', command == 'E');
            else if (command == '-')
                set('u', parameter != 0);
        }
    }

    std::string text;

private:
    void read_character(char character)
    {
        if (character == '\017' || character == '\022')
            set('c', character == '\017');
        else if (character == '\n' && top_margin_ > 0)
            --top_margin_;
        else if (character == '\f')
            end_page();
        else if (character != '\r')
            add(character);
    }

    void set(char mark, bool on)
    {
        std::erase(wanted_, mark);
        if (on)
            wanted_ += mark;
    }

    // Marks stand tight around what shows on each line, whenever the codes themselves were sent.
    void add(char character)
    {
        if (character == '\n') {
            mark_changes("</", std::exchange(marked_, {}), "");
            // In a gap of blanks alone nothing is found, and npos + 1 is 0, so all of it goes.
            gap_.erase(gap_.find_last_not_of(' ') + 1);
            gap_ += '\n';
        } else if (character == ' ' && wanted_.find('u') == std::string::npos) {
            gap_ += ' ';
        } else {
            // Marks that end are closed before the gap and new ones opened after it, so the blanks
            // between a plain and a bold word stay outside the mark.
            mark_changes("</", marked_, wanted_);
            text += std::exchange(gap_, {});
            mark_changes("<", wanted_, marked_);
            marked_ = wanted_;
            text += character;
        }
    }

    void mark_changes(const std::string& opening, const std::string& these, const std::string& but_not)
    {
        for (const char mark : {'b', 'c', 'u'})
            if (these.find(mark) != std::string::npos && but_not.find(mark) == std::string::npos)
                text += opening + mark + '>';
    }

    void end_page()
    {
        mark_changes("</", std::exchange(marked_, {}), "");
        text += "\n<page>\n";
        // Blank lines at the foot of a page are dropped here.
        gap_.clear();
        top_margin_ = 4;
    }

    // The marks the codes ask for, those open in text, and the blanks and line ends not yet
    // written.
    std::string wanted_, marked_, gap_;
    int top_margin_ = 4;
};

} // namespace

void install_sample_data()
{
    std::filesystem::copy(PLENDA_DATA_DIR, ".", std::filesystem::copy_options::recursive);
    point_at_database();
}

void install_printer()
{
    write_bytes("bwlprt.pdb", bytes_of(PLENDA_DATA_DIR "/bwlprt.pdb"));
    point_at_database();
    // A relative name, so the program has to print from the directory in which printed_text reads.
    setenv("LPT1", PORT_FILE, 1);
}

void install_settings()
{
    write_bytes("ZEVDSET.KPL",
                formatted("%-30s\n%-30s\n%30s\n%-30s\n66044\n1234\n785\n555-0100\n   \n        \n3  \nC\nD\n",
                          "Elm Clinic", "1 Elm Street", "", "Ashby, KS"));
}

std::string printed_text()
{
    const std::string bytes = bytes_of(PORT_FILE);
    std::filesystem::remove(PORT_FILE);
    return escp_reader{bytes}.text;
}

std::size_t pdf_count(const std::string& directory)
{
    return std::ranges::count_if(files_in(directory),
                                 [](const std::string& name) { return name.ends_with(".pdf"); });
}

std::string pdf_text(const std::string& directory)
{
    std::string text;
    // Every file is taken, whatever its name, so an unfinished one left in the directory fails the
    // check.
    for (const std::string& name : files_in(directory)) {
        const std::string path = shell_quoted((std::filesystem::path{directory} / name).string());
        const command_result check = shell("qpdf --check " + path);
        EXPECT_EQ(check.exit_code, 0) << check.output;
        text += shell("pdftotext -raw " + path + " -").output;
    }
    return text;
}

int count_of(const std::string& text, const std::string& part)
{
    int count = 0;
    // Matches do not overlap: aa is in aaaa twice. The part must not be empty, or the loop would
    // never end.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}
