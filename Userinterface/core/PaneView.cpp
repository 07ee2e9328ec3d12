/*
 * Gives the abstract pane view the run-time class that IsKindOf tests.
 */
#include "core/PaneView.h"

IMPLEMENT_DYNAMIC(CPaneView, CFormView)
