#pragma once
// The table's colour values as Qt colours, system colours taken from the widget's palette.

#include "tablebuilder/logic/ColorText.h"

#include <QColor>

class QPalette;

namespace tablebuilder {

QColor qColorOf(ColorValue value, const QPalette& palette);

} // namespace tablebuilder
