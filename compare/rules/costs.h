// What a food costs, for the screen and the report alike.
// A figure that depends on a zero divisor, or on one that is huge or not finite, is 0.
#pragma once

#include "common/data/competitor_record.h"
#include "common/data/product_record.h"

struct product_costs {
    double unit_price = 0; // of a bag, or of one can
    double daily_amount = 0;
    double daily_cost = 0;
    int yearly_cost = 0;
};

product_costs costs_of(const product_record& product, form food_form);
// As stored.
product_costs costs_of(const competitor_record& rival);

double daily_feeding_cost(const product_record& product, form food_form);
double round_to_cents(double dollars);
// To the nearest dollar.
int yearly_feeding_cost(double daily_cost);
