// The property names of the driver's objects, slot by slot, as the program
// sends them: a channel's 211, a device's 41 and a data block's 23. They are
// written out here once, so that tests hold the code against these names and
// never against the code's own tables.
#pragma once
#include <string>
#include <vector>

const std::vector<std::string>& ChannelPropertyKeys();
const std::vector<std::string>& DevicePropertyKeys();
const std::vector<std::string>& DataBlockPropertyKeys();
