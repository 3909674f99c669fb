#pragma once
// A lower folder that includes a higher one: the folder check must refuse it.
#include "cmake/tests/layers/high/High.h"
