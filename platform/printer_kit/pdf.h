// Pages as a PDF: real text in the standard Courier fonts, which every reader has.
#pragma once

#include "platform/printer_kit/page_layout.h"

std::string pdf_document(const std::vector<printed_page>& pages);
