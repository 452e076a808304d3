/*
 * Works out what a product costs per unit, per day and per year, and puts a competitor's stored
 * figures into the same struct, so that the table can print both alike. The yearly cost starts
 * from the daily cost already rounded to cents, so it agrees with the daily figure shown beside
 * it.
 */
#include "compare/rules/costs.h"

#include "common/data/money.h"

#include <cmath>

product_costs costs_of(const product_record& product, form food_form)
{
    // The price is for the whole package: a canned product is divided by its count, while a dry
    // one is priced by the bag.
    const double units = food_form == form::dry ? 1 : std::abs(static_cast<double>(product.package_count));
    const double daily_cost = round_to_cents(daily_feeding_cost(product, food_form));
    return {.unit_price = quotient_or_zero(product.retail_price, units),
            .daily_amount = plausible_or_zero(product.reference_daily_amount),
            .daily_cost = daily_cost,
            .yearly_cost = yearly_feeding_cost(daily_cost)};
}

product_costs costs_of(const competitor_record& rival)
{
    return {rival.package_price, rival.daily_amount, rival.daily_cost, rival.yearly_cost};
}

double daily_feeding_cost(const product_record& product, form food_form)
{
    return quotient_or_zero(product.retail_price,
                            package_days(product, food_form, product.reference_daily_amount));
}

// A finer hair over the half than round_money's, which is for amounts that were typed.
double round_to_cents(double dollars)
{
    // Half a dollar cent goes up: 0.125 gives 12.5 + 0.50000001 = 13.00000001, whose whole part 13
    // becomes 0.13.
    return whole_part(dollars * 100.0 + std::copysign(0.50000001, dollars)) * 0.01;
}

int yearly_feeding_cost(double daily_cost)
{
    // 1.50 a day gives 547.5 and so 548; 1.37 gives 500.05 and so 500.
    const double yearly = daily_cost * 365.0;
    const double whole = std::trunc(yearly);
    return whole_part(yearly - whole >= 0.5 ? whole + 1 : whole);
}
