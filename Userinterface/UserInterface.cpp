// The program: its one application object, whose start-up the framework's
// entry runs.
#include "UserInterfaceApp.h"

CUserInterfaceApp theApp;
