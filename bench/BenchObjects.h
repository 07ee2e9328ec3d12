// What the benchmarks on a driver server share to build its configuration:
// a channel (kind 0), a device (1) or a data block (2) with these values.
#pragma once
#include <cstdio>
#include <string>
#include <vector>
#include "BenchSupport.h"
#include "DriverServer.h"

// The new object's id; a failure is reported on stderr.
inline long AddObject(IDriverServer* server, int kind, long parent, const std::vector<std::string>& names,
                      const std::vector<std::string>& values)
{
    VARIANT n = TextArray(names), v = TextArray(values), codes;
    VariantInit(&codes);
    LONG id = 0;
    HRESULT hr = kind == 0 ? server->AddChannel(n, v, &codes, &id)
               : kind == 1 ? server->AddDevice(parent, n, v, &codes, &id)
               : server->AddDataBlock(parent, n, v, &codes, &id);
    VariantClear(&n);
    VariantClear(&v);
    VariantClear(&codes);
    if (FAILED(hr))
        std::fprintf(stderr, "bench: adding an object failed (0x%08lx)\n", static_cast<unsigned long>(hr));
    return id;
}
