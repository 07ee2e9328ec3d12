/*
 * Gives a method's name from the same macro list that makes the enum, or an empty text when out of
 * range.
 */
#include "DriverMethod.h"

const char* DriverMethodName(DriverMethod method)
{
    static const char* const names[] = {
#define DRIVER_METHOD_NAME(name) #name,
        DRIVER_METHODS(DRIVER_METHOD_NAME)
#undef DRIVER_METHOD_NAME
    };
    int index = static_cast<int>(method);
    return index >= 0 && index < static_cast<int>(DriverMethod::Count) ? names[index] : "";
}
