// Choosing the port and the printer, saving them, and the printer test.
#pragma once

void printer_setup();
