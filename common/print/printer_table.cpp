/*
 * Holds the fixed list of printers that can be chosen, in rising order of number. An entry with
 * one name is shown and saved under it; a second name takes its place when the choice is saved, so
 * number 5 is shown as LQ-510 and saved as LQ-500. Leaving the second out makes its maker null,
 * which is what `saved()` tests.
 */
#include "common/print/printer_table.h"

namespace {

// There is no number 31.
constexpr printer_entry PRINTERS[]{
    {1, {"Canon", "BJ-10ex (LQ)"}},
    {2, {"Citizen", "200GX"}},
    {3, {"Epson", "FX-286"}},
    {4, {"Epson", "LQ-500"}},
    {5, {"Epson", "LQ-510"}, {"Epson", "LQ-500"}},
    {6, {"Epson", "LQ-570"}, {"Epson", "LQ-500"}},
    {7, {"Epson", "LQ-800/1.11"}},
    {8, {"Epson", "LQ-1000/1.10"}},
    {9, {"Epson", "Action Printer 5000"}},
    {10, {"Epson", "Action Laser"}, {"Hewlett Packard", "DeskJet 500"}},
    {11, {"Epson", "Action Laser II"}, {"Hewlett Packard", "DeskJet 500"}},
    {12, {"Fujitsu", "DX2101"}},
    {13, {"HP", "DeskJet 500"}, {"Hewlett Packard", "DeskJet 500"}},
    {14, {"HP", "LaserJet IIP"}, {"Hewlett Packard", "LaserJet IIP"}},
    {15, {"HP", "LaserJet III"}, {"Hewlett Packard", "LaserJet III"}},
    {16, {"HP", "LaserJet IIIP"}, {"Hewlett Packard", "LaserJet IIIP"}},
    {17, {"IBM", "Proprinter"}},
    {18, {"IBM", "PPS II"}, {"IBM", "Proprinter"}},
    {19, {"IBM", "LaserPrinter"}, {"IBM", "Proprinter"}},
    {20, {"IBM", "LaserPrinter5E"}, {"IBM", "Proprinter"}},
    {21, {"NEC", "P2200XE"}},
    {22, {"Okidata", "ML-192"}},
    {23, {"Okidata", "ML-192 (IBM)"}},
    {24, {"Okidata", "ML-321"}},
    {25, {"Okidata", "ML-321 (IBM)"}},
    {26, {"Okidata", "ML-390"}},
    {27, {"Okidata", "ML-393"}},
    {28, {"Panasonic", "KX-P1090"}},
    {29, {"Panasonic", "KX-P1124"}},
    {30, {"Panasonic", "KX-P1124 (IBM)"}},
    {32, {"Panasonic", "KX-P1180"}},
    {33, {"Panasonic", "KX-P1180 (IBM)"}},
    {34, {"Panasonic", "KX-P1695"}},
    {35, {"Panasonic", "KX-P1695 (IBM)"}},
    {36, {"Panasonic", "4450 Laser"}, {"Panasonic", "KX-P1090"}},
    {37, {"Star", "NR-15"}},
    {38, {"Star", "NX-2400"}},
    {39, {"Star", "NX-2410"}},
    {40, {"Toshiba", "P321SL"}},
};

} // namespace

// Callers may keep pointers to entries, as the array lasts for the whole run. Because of the gap,
// a number is one or two more than its index.
std::span<const printer_entry> printer_table()
{
    return PRINTERS;
}
