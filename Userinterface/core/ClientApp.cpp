/*
 * Supplies the MFC run-time class data that DECLARE_DYNAMIC in the header needs.
 */
#include "core/ClientApp.h"

IMPLEMENT_DYNAMIC(CClientApp, CWinApp)
