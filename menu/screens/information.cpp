/*
 * Shows fixed texts on full screens and waits for a key on each. Storage information takes two
 * screens, and the key pressed on the first decides whether the second appears. The functions keep
 * no state and change no settings, so they can be called in whatever order the menu asks. The
 * positions are fixed by hand, so a longer text must be fitted to the rows around it.
 */
#include "menu/screens/information.h"

#include "common/data/brand.h"
#include "common/input/keys.h"
#include "common/screen/frames.h"
#include "common/screen/writers.h"

namespace {

// Gives back the key's result so that the caller can tell Esc from a wish to read on.
entry_result show_shelf_life()
{
    draw_titled_screen(" SHELF LIFE INFORMATION FOR VESK'S CANNED AND DRY PRODUCTS ");
    draw_box_lines({7, 6, 16, 74}, box_fill::none);
    // Eight lines from row 8 end in row 15, just above the frame's bottom edge in row 16; one more
    // would write over it. The widest have 65 characters and end in column 72, inside the right
    // edge at 74.
    print_lines(8, 8,
                {"Vesk's products should remain merchantable for one year from the",
                 "date of manufacture, provided they have been handled and stored",
                 "properly.  This does not mean that after one year, the food auto-",
                 "matically becomes unfit for use.  If handled and stored properly,",
                 "these products may retain their nutritional value up to 18 months",
                 "(dry) and three years (canned).  Because of the texture change",
                 "due to syneresis (separation of water from the loaf), the canned",
                 "product may be less palatable after prolonged aging."});
    print_centered_color(20, "  Press ENTER for Information on  ", TITLE_COLORS);
    print_centered_color(21, "       Storage and Handling       ", TITLE_COLORS);
    show_status_with_exit("ENTER for More");
    return wait_key();
}

void show_storage_handling()
{
    draw_titled_screen(" PROPER STORAGE AND HANDLING PROCEDURES FOR VESK'S PRODUCTS ");
    print_color(6, 5, " CANNED PRODUCTS: ", TITLE_COLORS);
    print_lines(8, 6,
                {"Should be stored between 50 and 120 degrees Fahrenheit.",
                 "Prolonged storage at temperatures below 50 degrees may change the",
                 "texture, but does not alter the nutritional value of the food.",
                 "Prolonged storage at temperatures above 120 degrees can accelerate",
                 "the normal degradation or destruction of the vitamins."});
    print_color(15, 5, " DRY PRODUCTS: ", TITLE_COLORS);
    // Five lines from row 17 end in row 21. The first block, in rows 8 to 12, leaves the heading
    // in row 15 clear.
    print_lines(17, 6,
                {"Should be stored in a dry environment under 115 degrees Fahrenheit.",
                 "Not to be stored in direct sunlight (can cause fat to turn rancid).",
                 "Needs to be in dry area (dampness can result in mold).",
                 "Should be kept off the floor to help in the control of insects and", "rodents."});
    show_status_with_exit("");
    // The result is dropped, because nothing follows this screen but the menu.
    wait_key();
}

} // namespace

void show_about()
{
    draw_titled_screen(" ABOUT THE PLENDA SOFTWARE ");
    print_text(5, 4, "This program is a reference source and an educational aid developed to:");
    print_lines(7, 4,
                {"1)  help you select the most appropriate Vesk's Product for an animal, and,",
                 "2)  provide information to the pet owner highlighting the value of feeding",
                 "    hospital dispensed diets compared to commercially available pet foods."});
    print_lines(11, 4,
                {"As with any other practice tool, this program is not intended to replace",
                 "the clinical judgement of the veterinarian or the veterinary nutritionist.",
                 "Each case is associated with an individual set of circumstances.  Decisions",
                 "should be based on the patient's signalment, history, physical examination",
                 "findings, diagnostic results, and response to treatment."});
    print_lines(17, 4,
                {"Assistance with dietary applications can be obtained by consulting with",
                 "the Customer Affairs Specialists at Vesk's.  You can reach them by dialing"});
    // Finishes the sentence begun in rows 17 and 18, so it must stay in the row right below them.
    printf_text(19, 4, "%s.", CUSTOMER_SERVICE_NUMBER);
    show_status_with_exit("");
    wait_key();
}

void show_storage_information()
{
    // Esc goes straight back to the menu; other keys lead on to the second screen.
    if (show_shelf_life() != RESULT_ESC)
        show_storage_handling();
}
