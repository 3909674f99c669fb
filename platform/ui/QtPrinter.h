#pragma once
// Stands in for the platform's printer: a Qt printer aimed as the print set-up says, or at a PDF
// file when the system has no printer.

#include "platform/ui/DialogService.h"

class QPrinter;

namespace platform {

// Aims the printer at the set-up's PDF file when it names one, else at its printer when that
// exists, else at the system's default printer, else at the fallback PDF file.
void configurePrinter(QPrinter& printer, const PrintSetup& setup);

// What a printer dialog left in the printer, as a set-up (the fallback file kept from `previous`).
PrintSetup printSetupOf(const QPrinter& printer, const PrintSetup& previous);

// True when printing into the printer could not even begin (an unwritable PDF file, a printer
// that went away).
bool printFailed(const QPrinter& printer);

} // namespace platform
