/*
 * Puts the kept link option back through chooseLinks, so the menu tick and the preference take it
 * together.
 */
#include "linkverifier/logic/settings/KeptLinkChoice.h"

#include "linkverifier/logic/settings/Settings.h"

namespace linkverifier {

void KeptLinkChoice::restore(SitepatrolState& state) const
{
    chooseLinks(state, m_choice);
}

} // namespace linkverifier
