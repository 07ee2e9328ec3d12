// CFillRedraw: a shown window (a pane, the configuration tree) does not
// draw while a fill sets its contents one piece after another (a call to a
// server out of process would let each change draw while it waits); it is
// drawn once, whole, when the fill ends. A hidden window draws nothing
// anyway and is left alone.
//
//   {
//       CFillRedraw redraw(pane);
//       ... the setters, UpdateData(FALSE) ...
//   }   // the pane drawn once
#pragma once
#include "Afx.h"

class CFillRedraw
{
public:
    explicit CFillRedraw(CWnd& window);
    ~CFillRedraw();
    CFillRedraw(const CFillRedraw&) = delete;
    CFillRedraw& operator=(const CFillRedraw&) = delete;

private:
    CWnd& m_window;
    const BOOL m_bOff;
};
