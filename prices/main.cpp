// bwl244, the retail price editor.

#include "prices/retail_prices.h"

int main()
{
    return retail_prices_main();
}
