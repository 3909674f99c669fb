/*
 * Keeps the printer the set-up dialog chose in the shared state and words the status and error
 * texts of a print, telling a PDF file from a printer by whether a file name is given.
 */
#include "linkverifier/logic/commands/Printing.h"

#include "linkverifier/logic/SitepatrolState.h"

namespace linkverifier {

void choosePrinter(SitepatrolState& state, const platform::PrintSetup& setup)
{
    state.Printer = setup;
}

platform::PrintSetup currentPrinter(const SitepatrolState& state)
{
    platform::PrintSetup setup = state.Printer;
    // The fallback is set on a copy at each call, so the stored set-up never holds it.
    setup.fallbackFile = (state.SetUp->ProgramFolder / "print.pdf").string();
    return setup;
}

std::string printedText(const std::string& pdfFile)
{
    return pdfFile.empty() ? std::string() : "Printed into " + pdfFile;
}

std::string printFailureText(const std::string& pdfFile)
{
    if (pdfFile.empty())
        return "The printer could not print the document.";
    return "Could not print into \"" + pdfFile + "\". Check that its folder exists and can be written to.";
}

} // namespace linkverifier
