#pragma once
// Decoding character references ("&amp;", "&#38;", "&#x26;") by the two rules the verifier reads
// them with. Both know &amp; &lt; &gt; &quot; &apos; in any letter case and &#NN; and &#xHH;, and
// leave a reference that is unknown, has no closing ";" or names a character the rule does not
// take as it is written. They differ on purpose in the characters a number may name:
//
//   decodeCharacterReferences  a link's value in a page, as a browser reads it: any number of
//                              digits, for a character up to U+10FFFF that is not a surrogate,
//                              written as UTF-8 (as a browser sends it).
//   decodePageListReferences   a value of the program's own page-list file, whose text is 8-bit:
//                              up to six digits, for a character from 1 to 255, written as that
//                              byte.
//
// CharacterReferencesTest runs the same values through both.

#include <string>
#include <string_view>

namespace linkverifier {

// A value without "&" is returned as it is.
std::string decodeCharacterReferences(std::string_view value);

std::string decodePageListReferences(std::string_view text);

} // namespace linkverifier
