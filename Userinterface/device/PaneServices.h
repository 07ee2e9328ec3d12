// What the device and data-block panes share: one field's write to the
// driver server (the property's name with one value, on the object that the
// pane shows; each handler then restores, reports and reloads as its field
// requires), context help and the right-click menu.
#pragma once
#include "Afx.h"
#include "model/DataObj.h"
#include "core/PaneObject.h"
#include "server/ServerCall.h"

class CChannelObj;
class CUserInterfaceDoc;

// The value of one write, in the VARIANT type the property takes.
struct PaneValue
{
    VARTYPE vt;
    CString strText;   // VT_BSTR
    long nNumber;      // VT_I2, VT_I4; VT_BOOL 1 or 0

    static PaneValue Text(const CString& strText) { return { VT_BSTR, strText, 0 }; }
    static PaneValue Short(int nValue) { return { VT_I2, CString(), nValue }; }
    static PaneValue Long(long nValue) { return { VT_I4, CString(), nValue }; }
    // 1 for true, not VARIANT_TRUE: the driver takes the number.
    static PaneValue Bool(BOOL bValue) { return { VT_BOOL, CString(), bValue ? 1 : 0 }; }
};

// How a pane holds a property of its table and sends it: a text (VT_BSTR);
// a number or a 0/1 flag in VT_I2, a number in VT_I4, a flag in VT_BOOL; a
// PLC type, a code held as the row of the PLC-type list (VT_I2); a block
// write mode, 0 to 3 as the data block holds it.
enum PaneKind { PANE_TEXT, PANE_SHORT, PANE_LONG, PANE_FLAG, PANE_BOOL, PANE_PLC_TYPE, PANE_WRITE_MODE };

// The copies between a pane and its object that take a property's value as
// it is: the fill, the pane's reload of its object, the add/modify dialog's
// OK.
enum PaneCopy { REFRESHED = 1, TAKEN = 2, FILLED = 4 };

// What the templates dialog copies as it is between its pane and the
// template: nothing, both ways, the primary station's into the pane and
// both back, only back, only into the pane.
enum PaneTemplateCopy { TEMPLATE_NONE, TEMPLATE_ALL, TEMPLATE_PRIMARY, TEMPLATE_SAVED, TEMPLATE_LOADED };

// A number of that kind in the VARIANT type the property takes; a flag as 1 or 0.
PaneValue NumberValue(PaneKind kind, int nValue);

// Sends prop's name (a BSTR in the record's VARTYPE) and the value to the
// pane's object (resolved) through SetOne. When a BSTR can't be made,
// pszAllocMessage is shown and nothing is sent (NOT_MADE). Text values
// travel in the record's VARTYPE as well. A pane that stands for no object
// keeps the value, as in local-edit mode (KEPT); without a server nothing is
// sent (NOT_MADE).
WriteOutcome WritePaneProperty(CUserInterfaceDoc* pDoc, const PaneObject& object, const CDataObj& prop,
                                   const PaneValue& value, LPCSTR pszAllocMessage);

// TRUE while the document keeps the panes' edits to them (templates, add
// and modify dialogs).
BOOL IsLocalEdit(const CUserInterfaceDoc* pDoc);

// Opens the help topic of a control of a pane: HH_HELP_CONTEXT with nHelpId
// in the application's help file.
void ShowPaneHelp(HWND hWndControl, DWORD nHelpId);

// The first popup of the configuration panes' menu at a point of pPane's
// client area; its commands go to the main window.
void ShowConfigPopup(CWnd* pPane, CPoint point);

// A control shown or hidden, enabled or disabled, or given a text, only
// when that changes it: a fill sets the state of the way the pane mostly
// shows already, and each needless change costs a redraw.
void ShowControl(CWnd& control, BOOL bShow);
void EnableControl(CWnd& control, BOOL bEnable);
void SetControlText(CWnd& control, LPCSTR pszText);

// The current channel as one fill of a pane reads it: the fill's first
// decision reloads it and the others take that read, as they all concern
// the channel of one moment. Outside a fill every decision reloads.
// A pane for which the server has no channel (the templates' panes with no
// channel configured) lays out from a channel it is given, which is never
// reloaded.
class CChannelRead
{
public:
    void LayOutFrom(const CChannelObj& channel) { m_pGiven = &channel; }
    BOOL Reload(CChannelObj& channel);
    // The channel the pane's decisions read: the given one, else the current one.
    const CChannelObj& Of(const CChannelObj& current) const { return m_pGiven ? *m_pGiven : current; }

private:
    friend class CChannelReadScope;
    int m_nFills = 0;
    BOOL m_bRead = FALSE;
    const CChannelObj* m_pGiven = nullptr;
};

// One fill of a pane: the channel is read at most once while it lives.
class CChannelReadScope
{
public:
    explicit CChannelReadScope(CChannelRead& read) : m_read(read) { ++m_read.m_nFills; }
    ~CChannelReadScope()
    {
        if (--m_read.m_nFills == 0)
            m_read.m_bRead = FALSE;
    }
    CChannelReadScope(const CChannelReadScope&) = delete;
    CChannelReadScope& operator=(const CChannelReadScope&) = delete;

private:
    CChannelRead& m_read;
};

// Marks a field's write, or the pane's own showing, hiding, enabling or
// disabling of its fields, under way for as long as it lives; nested marks
// leave the outer one in place.
class CWritingGuard
{
public:
    explicit CWritingGuard(BOOL& bWriting) : m_bWriting(bWriting), m_bBefore(bWriting) { m_bWriting = TRUE; }
    ~CWritingGuard() { m_bWriting = m_bBefore; }
    CWritingGuard(const CWritingGuard&) = delete;
    CWritingGuard& operator=(const CWritingGuard&) = delete;

private:
    BOOL& m_bWriting;
    BOOL m_bBefore;
};

// A pane for the selected object, as the form view fills it: the object
// reloaded, the pane bound to the object it writes to from then on, filled
// in one channel read and its controls set. FALSE, the pane left as it was,
// when the load did not complete.
template <class TPane, class TObject, class Fill>
BOOL FillPaneFrom(TPane& pane, TObject& object, const PaneObject& binding, Fill fill)
{
    if (!object.Load())
        return FALSE;
    CChannelReadScope channelRead(pane.m_channelRead);
    pane.m_object = binding;
    fill(pane, object);
    pane.UpdateData(FALSE);
    return TRUE;
}
