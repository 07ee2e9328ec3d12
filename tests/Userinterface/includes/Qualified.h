// An include as the floors write it: by the floor's folder.
#pragma once
#include "core/PaneObject.h"
