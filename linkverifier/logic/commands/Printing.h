#pragma once
// The current printer of the program and the texts that say where a print went or why it
// failed. Printing itself is the printer's.

#include "platform/ui/DialogService.h"

#include <string>

namespace linkverifier {

struct SitepatrolState;

// The printer as the print set-up left it; without a printer on the system, "print.pdf" in the
// program folder.
platform::PrintSetup currentPrinter(const SitepatrolState& state);
// What the print set-up dialog chose; printing goes there from now on.
void choosePrinter(SitepatrolState& state, const platform::PrintSetup& setup);

// The status line after a print into a PDF file: "Printed into /home/u/print.pdf"; "" for a
// printer, which says so itself.
std::string printedText(const std::string& pdfFile);

// The error box of a print that could not be made.
std::string printFailureText(const std::string& pdfFile);

} // namespace linkverifier
