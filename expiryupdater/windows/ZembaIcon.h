#pragma once
// The program's icon, drawn in code: a page with a calendar leaf.

#include <QIcon>

namespace expiryupdater {

QIcon zembaIcon();

} // namespace expiryupdater
