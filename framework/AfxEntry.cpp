// The entry of a program built on the framework; its application object
// does the rest. Linked by the programs that take the object library
// ostrel_framework_entry.
#include "AfxApp.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
