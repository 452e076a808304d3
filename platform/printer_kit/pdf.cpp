/*
 * Builds a PDF file in memory from laid-out pages. pdf_document() lists the objects in the order
 * of their numbers, run_contents() writes the drawing commands for each run of a page, and
 * file_of() numbers the objects and records where each one starts. References between objects are
 * worked out from positions in the list, so adding or moving an object means adjusting the numbers
 * written into the others.
 */
#include "platform/printer_kit/pdf.h"

#include "platform/support/code_page.h"
#include "platform/support/formatted.h"

namespace {

constexpr double POINTS_PER_INCH = 72;
constexpr double LINE_POINTS = POINTS_PER_INCH / LINES_PER_INCH;
constexpr double BASELINE_POINTS = 9; // below the top of its line
constexpr double COURIER_WIDTH = 0.6; // of its size

// The catalogue, the page tree and the two fonts come first, then each page with its contents.
constexpr std::size_t FIRST_PAGE_OBJECT = 5;

double points_of(int steps)
{
    // A character of 17 steps is 7.2 points wide, a compressed one of 10 steps about 4.235.
    return steps * POINTS_PER_INCH / STEPS_PER_INCH;
}

// The standard fonts have the Latin-1 letters, but nothing to draw lines with.
std::string pdf_string(const std::string& text)
{
    std::string escaped;
    for (const char character : text) {
        if (const char16_t glyph = code_page_glyph(character); glyph > 0xA0 && glyph <= 0xFF) {
            // Codes in this range always take three octal digits, so a digit that follows in the
            // text cannot be read as part of the escape: 0xE9 becomes \351.
            escaped += formatted("\\%o", static_cast<unsigned>(glyph));
            continue;
        }
        // Bare, these would end or nest the PDF string, or start an escape.
        if (character == '(' || character == ')' || character == '\\')
            escaped += '\\';
        escaped += code_page_stand_in(character);
    }
    return escaped;
}

std::string run_contents(const text_run& run, double left_margin_inches)
{
    const double x = left_margin_inches * POINTS_PER_INCH + points_of(run.offset);
    const double y = PAPER_HEIGHT_INCHES * POINTS_PER_INCH - run.line * LINE_POINTS - BASELINE_POINTS;
    const int size = run.style.compressed ? 10 : 12;
    // Scales the font's own width to the layout's pitch. At size 12 both are 7.2 points, giving
    // 100; at size 10 a character is 6 points wide and must shrink to 4.235, giving about 70.59.
    const double stretch_percent = 100 * points_of(run.style.character_steps()) / (size * COURIER_WIDTH);

    std::string contents =
        formatted("BT /F%d %d Tf %.4f Tz %.3f %.3f Td (%s) Tj ET\n", run.style.bold ? 2 : 1, size,
                  stretch_percent, x, y, pdf_string(run.text).c_str());
    if (run.style.underlined)
        contents += formatted("%.3f %.3f %.3f 0.6 re f\n", x, y - 2.4, points_of(run.end() - run.offset));
    return contents;
}

std::string page_contents(const printed_page& page)
{
    std::string contents;
    for (const text_run& run : page.runs)
        contents += run_contents(run, page.left_margin_inches);
    return formatted("<< /Length %zu >>\nstream\n%s\nendstream", contents.size(), contents.c_str());
}

std::string font_object(const char* name)
{
    return formatted("<< /Type /Font /Subtype /Type1 /BaseFont /%s /Encoding /WinAnsiEncoding >>", name);
}

std::string file_of(const std::vector<std::string>& objects)
{
    std::string file = "%PDF-1.4\n";
    // Entry 0 is the head of the list of free objects, which is why the count is one more than the
    // objects. Each entry must be exactly 20 bytes long, the blank before the line end included.
    std::string index = formatted("xref\n0 %zu\n0000000000 65535 f \n", objects.size() + 1);
    int number = 0;
    for (const std::string& object : objects) {
        // The offset has to be taken before the object is appended, while the file's size is still
        // the place where it will start.
        index += formatted("%010zu 00000 n \n", file.size());
        file += formatted("%d 0 obj\n%s\nendobj\n", ++number, object.c_str());
    }
    // The table follows the last object directly, so the file's size without it is also the
    // table's own offset.
    return file + index +
           formatted("trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%zu\n%%%%EOF\n", number + 1,
                     file.size());
}

} // namespace

std::string pdf_document(const std::vector<printed_page>& pages)
{
    std::string kids;
    // Each page takes two objects, so the pages are numbers 5, 7, 9 and so on.
    for (std::size_t i = 0; i < pages.size(); ++i)
        kids += formatted("%zu 0 R ", FIRST_PAGE_OBJECT + 2 * i);

    std::vector<std::string> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        formatted("<< /Type /Pages /Kids [ %s] /Count %zu >>", kids.c_str(), pages.size()),
        font_object("Courier"),
        font_object("Courier-Bold"),
    };
    for (const printed_page& page : pages) {
        // For the first page the list holds four objects: the page becomes number 5 and its
        // contents number 6, which is 4 + 2.
        objects.push_back(formatted("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents %zu 0 R "
                                    "/Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> >>",
                                    objects.size() + 2));
        objects.push_back(page_contents(page));
    }
    return file_of(objects);
}
