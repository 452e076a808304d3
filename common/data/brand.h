// The companies, telephone numbers and sources that the screens and reports name. All are invented.
#pragma once

constexpr const char* COMPANY_NAME = "Vesk's Pet Kitchens, Inc.";
constexpr const char* MAKER_NAME = "ZEV Software";
constexpr const char* MAKER_NOTICE = "Program by ZEV Software. All Rights Reserved.";

constexpr const char* HOTLINE_NUMBER = "1-800-555-0142";
constexpr const char* CUSTOMER_SERVICE_NUMBER = "1-800-555-0143";

// Where and when the competitors' prices were taken, and who published them.
constexpr const char* PRICE_STORE = "Tolliver's Mart #12";
constexpr const char* PRICE_PLACE = "Ashby Falls (north side area)";
constexpr const char* PRICE_DATE = "March 2, 2026";
constexpr const char* PUBLICATION = "Vesk's Feeding Cost Digest";
constexpr const char* PUBLICATION_SUBTITLE = "A Sample Survey of Invented Foods and Prices";
