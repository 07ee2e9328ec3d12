// The framework layer: every source of the program includes this header.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <ole2.h>
#include <oleauto.h>

#include "AfxString.h"
#include "AfxGeometry.h"
#include "AfxColl.h"
#include "AfxObject.h"
#include "AfxWnd.h"
#include "AfxMenu.h"
#include "AfxGdi.h"
#include "AfxDialog.h"
#include "AfxControls.h"
#include "AfxApp.h"
#include "AfxSeams.h"
