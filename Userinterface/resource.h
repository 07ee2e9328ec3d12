// Resource ids of the program, one header per part of the program so that
// each keeps its own ids.
#pragma once

#include "res/CoreIds.h"
#include "res/ChannelIds.h"
#include "res/DeviceIds.h"
#include "res/RuntimeIds.h"
