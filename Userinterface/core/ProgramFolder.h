// Files that lie beside the program: its help file and the libraries it
// loads. Taking them from the program's own folder, never through the
// search path, keeps a file of the same name in the current folder (or any
// other) from being used in their place.
#pragma once
#include "AfxString.h"

// The program's folder with its closing backslash; empty when the program's
// path can't be read.
CString GetProgramFolder();
// The file of that name in the program's folder; empty when the folder is unknown.
CString GetProgramFolderFile(LPCSTR lpszName);
