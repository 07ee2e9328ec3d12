// The program: its one application object, whose start-up the framework's
// entry runs.
#include "shell/UserInterfaceApp.h"

CUserInterfaceApp theApp;
