// Builds: the text of a CString reaches %s through its cast.
#include "AfxString.h"

void Describe(CString& out, const CString& name)
{
    out.Format("%s has %d items", static_cast<LPCSTR>(name), 3);
}
