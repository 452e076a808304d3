// The retail price editor: loads the product file, has its prices edited, and saves those that changed.
#pragma once

// Ends by handing over to the menu, and returns an exit code only when that fails.
int retail_prices_main();
