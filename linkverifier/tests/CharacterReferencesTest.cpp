// The two rules of character references side by side: the same values through the link's rule
// (decodeCharacterReferences) and the page-list file's (decodePageListReferences). Where a row's
// two results differ, the rules differ on purpose: a link may name any character and is sent as
// UTF-8, the page list's 8-bit text names single bytes only.

#include "linkverifier/logic/links/CharacterReferences.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace linkverifier;

struct ReferenceCase {
    const char* name;
    std::string value;
    std::string link;
    std::string pageList;
};

TEST(CharacterReferences, TheSameValuesThroughTheLinksRuleAndThePageListsRule)
{
    const ReferenceCase cases[] = {
        {"the five names", "a&amp;b&lt;c&gt;d&quot;e&apos;f", "a&b<c>d\"e'f", "a&b<c>d\"e'f"},
        {"names in any case", "&AMP;&Lt;&QuoT;", "&<\"", "&<\""},
        {"decimal and hexadecimal", "&#39;&#x26;&#X3c;", "'&<", "'&<"},
        {"a character above ASCII", "&#233;", "\xC3\xA9", "\xE9"},
        {"a character beyond one byte", "&#x20AC;", "\xE2\x82\xAC", "&#x20AC;"},
        {"the NUL character", "&#0;", std::string(1, '\0'), "&#0;"},
        {"seven digits", "&#0000038;", "&", "&#0000038;"},
        {"beyond the last character", "&#x110000;", "&#x110000;", "&#x110000;"},
        {"a surrogate", "&#xD800;", "&#xD800;", "&#xD800;"},
        {"no closing semicolon", "a&amp b", "a&amp b", "a&amp b"},
        {"an unknown name", "&nbsp;&copy;", "&nbsp;&copy;", "&nbsp;&copy;"},
        {"no digits", "&#;&#x;", "&#;&#x;", "&#;&#x;"},
        {"an ampersand before a reference", "&&amp;", "&&", "&&"},
        {"nothing to decode", "http://h.org/a?b=c", "http://h.org/a?b=c", "http://h.org/a?b=c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeCharacterReferences(c.value), c.link);
        EXPECT_EQ(decodePageListReferences(c.value), c.pageList);
    }
}

} // namespace
