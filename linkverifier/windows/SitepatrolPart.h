#pragma once
// What each part of the main window works with besides its own controls: the shared state, the
// services, the window's fetch view and the window itself, which the part's dialogs belong to.
// The parts hold it as their base, so that each says once what it is given.

#include "linkverifier/windows/Services.h"

class QWidget;

namespace linkverifier {

class FetchView;
struct SitepatrolState;

struct SitepatrolPart {
    SitepatrolState& m_state;
    Services& m_services;
    FetchView& m_fetchView;
    QWidget& m_window;
};

} // namespace linkverifier
