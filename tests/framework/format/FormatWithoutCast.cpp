// Must not build: the CString object itself would be read as a char pointer.
#include "AfxString.h"

void Describe(CString& out, const CString& name)
{
    out.Format("%s has %d items", name, 3);
}
