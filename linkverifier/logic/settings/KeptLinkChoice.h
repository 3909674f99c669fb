#pragma once
// The link option a command sets aside while it reads a page list with all links, and gives
// back when it ends, however it ends; the preferences keep the one read from the settings file
// the same way until their start-up is through. It shows nothing: the caller shows the Options
// menu again.

#include "linkverifier/logic/values/Preferences.h"

namespace linkverifier {

struct SitepatrolState;

class KeptLinkChoice {
public:
    explicit KeptLinkChoice(LinkChoice choice = LinkChoice::All)
        : m_choice(choice)
    {
    }

    LinkChoice choice() const { return m_choice; }

    // Gives the choice back as its Options menu item's command does: the menu ticks it and the
    // preference follows, so the menu and the preferences agree afterwards.
    void restore(SitepatrolState& state) const;

private:
    LinkChoice m_choice;
};

} // namespace linkverifier
