// One row of a statistics table: which driver property a pane reads, which
// field shows it and how. A pane's rows are in request order: the position
// of a row is its position in the request, in the reply and in the pane's
// records.
#pragma once
#include "Afx.h"

enum StatRule {
    STAT_TEXT,      // the value's text
    STAT_UTC_TIME,  // a date the driver keeps in UTC, shown in local time
    STAT_CHECK,     // a check box checked by the value's leading number
};

struct StatRow {
    LPCSTR pszName;  // the driver's property name
    int nIDField;    // the control that shows it; 0: read and kept, not shown
    StatRule rule;
};
