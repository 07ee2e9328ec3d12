/*
 * Numbers for a menu, two commands and two list controls.
 */
#pragma once
#define IDR_SERVERMENU      100
#define IDM_LOCKED          1001
#define IDM_HIDE            1002
#define IDC_CONFIGLIST      2001
#define IDC_LOGLIST         2002
