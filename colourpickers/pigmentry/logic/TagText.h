#pragma once
// The tag texts the scheme editor hands over: the BODY tag, the head, the four Copy As kinds and the HTML file.

#include "colourpickers/pigmentry/logic/ColourValues.h"

#include <string>

namespace pigmentry {

// <BODY VLINK="#FF0000" LINK="#0000FF" ALINK="#008000" TEXT="#000000" BGCOLOR="#FFFFFF">
std::string buildBodyTag(const ElementColours& colours);

// <HEAD><TITLE>title</TITLE></HEAD>
std::string headText(const std::string& title);

enum class CopyKind { BodyTag = 0, FontColorTag = 1, TableCellBackground = 2, RawElement = 3 };

enum class IncludeTitle { No, Yes };

// What Copy As puts on the clipboard. The body tag is the text of the tag box; the other kinds
// are made from the colour of the bars.
std::string copyAsText(CopyKind kind, const std::string& bodyTag, const Rgb& currentColour, const std::string& title,
                       IncludeTitle includeTitle);

// The file Save HTML writes: the head line when the title is included, then the BODY tag, each
// line ended by CR LF.
std::string htmlFileText(const std::string& bodyTag, const std::string& title, IncludeTitle includeTitle);

} // namespace pigmentry
