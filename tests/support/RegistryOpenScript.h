// Refuses the opening of registry keys in place of the system, as for a
// user without the rights: a key whose path ends in one of the given names
// answers ERROR_ACCESS_DENIED, every other one opens as always. The earlier
// seam comes back when the script goes.
//
//   RegistryOpenScript opens;
//   opens.Refuse({ "ChannelDefaults" });     // until the next Refuse
//   Doc().ReadChannelDefaults();             // the permission box
#pragma once
#include "AfxSeams.h"
#include <string>
#include <vector>

class RegistryOpenScript {
public:
    RegistryOpenScript();
    ~RegistryOpenScript();
    RegistryOpenScript(const RegistryOpenScript&) = delete;
    RegistryOpenScript& operator=(const RegistryOpenScript&) = delete;

    // The keys refused from now on; none when empty.
    void Refuse(std::vector<std::string> endings);

private:
    decltype(AfxSeamSet::createRegistryKey) m_previous;
};
