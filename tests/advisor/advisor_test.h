// The whole advisor in process, on the sample catalogue, in colour and with pounds.
#pragma once

#include "advisor/feeding_advisor.h"
#include "tests/rig/console_test.h"
#include "tests/rig/printing.h"

class advisor_test : public console_test {
protected:
    advisor_test()
    {
        install_sample_data();
        install_printer();
        install_settings();
    }

    // Up to the dietary indication, with no weight.
    void enter_pet(const std::string& species_key)
    {
        keys("Ann", KEY_ENTER, "rex", KEY_ENTER, species_key, "m", KEY_ENTER);
    }

    // Lumena Canine Maintenance: a 20 lb. bag of 91.4 cups for $21.90, 370 kcal a cup. Up to the price.
    void enter_forty_pound_dog()
    {
        enter_pet("c");
        keys("32", KEY_ENTER, "1", "40", KEY_ENTER);
    }

    void run(const std::vector<std::string>& arguments = {})
    {
        run_until_waiting([&] { feeding_advisor_main(arguments); });
    }
};
