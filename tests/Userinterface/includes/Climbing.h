// The side door the build refuses: a floor's file that reaches another
// floor by climbing out of its own folder.
#pragma once
#include "../core/PaneObject.h"
