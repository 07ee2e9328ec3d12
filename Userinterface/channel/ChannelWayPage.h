// CChannelWayPage: the base of the communication-way pages of the channel
// pane. A page is a modeless child dialog of the pane (CChannelCfgDlg) that
// lies on its tab control; it is not a property page. It shows the
// parameters of one way, passes each change through the pane's writer of
// that property (CChannelCfgDlg::WriteParam) and takes the values that the
// pane's setters (CChannelCfgDlg::SetParam) push into it. One page object
// serves every channel that is shown, so nothing a page keeps may stand in
// for a value of the next channel.
//
// Declaring a page's fields
//   Each field is one constexpr row beside the page: its control, the slot
//   of its property, and for a field that the pane fills, the message
//   shown for a pushed value outside the property's range (the accepts
//   column of ChannelProperties.h) and the fallback taken instead. The fallback lies inside the range (a list
//   chosen by value falls back to 0, a timeout to its lower bound, a
//   NetLink TCP port to 1099); a row whose fallback does not fails to
//   compile. The value member of the field is exchanged with its control
//   by the page's DoDataExchange (DDX_Text, DDX_Check, DDX_Radio,
//   DDX_CBIndex); OnInitDialog fills the combo boxes (FillList). Handlers
//   and Set operations are then one line each:
//
//     constexpr CChannelWayPage::NumberField kTimeout{
//         IDC_TCP_TIMEOUT, ChannelSlot::TmoTCP, FieldMessage::DrvErrorRange(0xC1030335), 0 };
//     void CPropPageChanTCPCfg::OnChangeTimeout() { ChangeNumber(kTimeout, m_nTimeout); }
//     void CPropPageChanTCPCfg::SetTimeout(int nValue) { SetNumber(kTimeout, m_nTimeout, nValue); }
//
// A change by the user (ChangeNumber, ChangeListItem, ChangeText)
//   remembers the value member, reads the controls (UpdateData(TRUE): an
//   entry the data exchange refuses has shown its message and kept the
//   focus, and nothing is written), stops when the member is unchanged and
//   calls the writer with the new value (of a combo box, the item data of
//   its selected row). A writer answers FALSE only when the value was not
//   taken (the writer has said why): the member gets its old value back,
//   the control shows it and, unless the row says otherwise, gets the
//   focus: an edit with its whole text selected, an IP address control in
//   its first field.
//
// A value pushed by the pane: the pane's setter of a property stores the
//   value in its member (CChannelCfgDlg::m_n<key>) and then calls the
//   page's Set operation of that field, which passes it on to SetNumber,
//   SetListByText, SetListByValue or SetText. The value is tested against
//   the row. Inside the range the member takes it; outside, the row's
//   message is shown and the member takes the row's fallback. The controls
//   are refreshed (UpdateData(FALSE)) and the value the field now holds
//   goes to the writer. As the pane holds the pushed value already, a
//   value that passed costs no server call and a fallback is written to
//   the driver. When the writer answers FALSE the field gets the focus if
//   its row says so. Each answers the writer's result. SetListByIndex only stores a row index: the board
//   lists, whose values are their row indexes. A page that reads values
//   when it is shown (WM_SHOWWINDOW) takes them from the pane's members
//   (GetCurrentMPINLProfile tells the NetLink profile of the edited set).
#pragma once
#include <climits>
#include "core/ZPEDialog.h"
#include "model/ChannelCatalog.h"
#include "model/Dictionary.h"

class CChannelCfgDlg;
class CUserInterfaceDoc;

class CChannelWayPage : public CZPEDialog
{
    DECLARE_DYNAMIC(CChannelWayPage)
public:
    // What a Set operation shows for a value outside its field's range.
    struct FieldMessage {
        enum Form { NONE, TEXT, DRV_ERROR, DRV_ERROR_RANGE };
        Form form;
        LPCSTR pszText;
        HRESULT hr;

        static constexpr FieldMessage None() { return { NONE, nullptr, 0 }; }
        // A fixed text in a box with an OK button.
        static constexpr FieldMessage Text(LPCSTR pszText) { return { TEXT, pszText, 0 }; }
        // The driver's error text of the code.
        static constexpr FieldMessage DrvError(HRESULT hr) { return { DRV_ERROR, nullptr, hr }; }
        // The driver's error text of the code with the field's two limits, lower first.
        static constexpr FieldMessage DrvErrorRange(HRESULT hr) { return { DRV_ERROR_RANGE, nullptr, hr }; }
    };

    // Where the focus goes when the writer answers FALSE.
    enum FieldFocus {
        FOCUS_ALWAYS,     // after a change by the user and after a Set operation
        FOCUS_ON_CHANGE,  // after a change by the user only
        FOCUS_NEVER,
    };

    // An edit holding an integer, a check box (0/1) or a radio group (the
    // index of the checked button).
    struct NumberField {
        UINT nID;
        ChannelSlot slot;
        int nMin;
        int nMax;
        FieldMessage message;
        int nFallback;
        FieldFocus focus;

        // A field that only the user changes.
        constexpr NumberField(UINT nID, ChannelSlot slot, FieldFocus focus = FOCUS_ALWAYS)
            : nID(nID), slot(slot), nMin(INT_MIN), nMax(INT_MAX), message(FieldMessage::None()), nFallback(0),
              focus(focus)
        {
        }
        constexpr NumberField(UINT nID, ChannelSlot slot, FieldMessage message, int nFallback,
                              FieldFocus focus = FOCUS_ALWAYS)
            : nID(nID), slot(slot), nMin(AcceptedRange(slot).nMin), nMax(AcceptedRange(slot).nMax),
              message(message), nFallback(RequireInside(nFallback, slot)), focus(focus)
        {
        }
    };

    // How a combo box of kind "by text" forms the text it looks for.
    enum ListSearch {
        SEARCH_DECIMAL,   // the value as "%d"
        SEARCH_COM_PORT,  // "COM%d" of the value plus one
        SEARCH_ROW_TEXT,  // the text of the table's row of that value
    };

    // A combo box whose value is found by its text. The value passes when
    // its table has a row for it, or, with a range, when it lies inside;
    // then the first row of the list whose text begins with the search text
    // (any case) is selected. A value that fails shows outOfRange, one whose
    // text is not in the list shows notAvailable; either selects row 0.
    struct TextListField {
        UINT nID;
        ChannelSlot slot;
        const DctRow* pTable;
        ListSearch search;
        bool bRangeTest;
        int nMin;
        int nMax;
        FieldMessage outOfRange;
        FieldMessage notAvailable;
        FieldFocus focus;

        constexpr TextListField(UINT nID, ChannelSlot slot, const DctRow* pTable, ListSearch search,
                                FieldMessage message, FieldFocus focus = FOCUS_ALWAYS)
            : nID(nID), slot(slot), pTable(pTable), search(search), bRangeTest(false), nMin(0), nMax(0),
              outOfRange(message), notAvailable(message), focus(focus)
        {
        }
        constexpr TextListField(UINT nID, ChannelSlot slot, const DctRow* pTable, ListSearch search,
                                FieldMessage outOfRange, FieldMessage notAvailable, FieldFocus focus = FOCUS_ALWAYS)
            : nID(nID), slot(slot), pTable(pTable), search(search), bRangeTest(true),
              nMin(AcceptedRange(slot).nMin), nMax(AcceptedRange(slot).nMax), outOfRange(outOfRange),
              notAvailable(notAvailable), focus(focus)
        {
        }
    };

    // A combo box whose value is kept apart from its row index: a value
    // inside the range selects the row that carries it (none when no row
    // does); one outside shows the message and takes the fallback.
    struct ValueListField {
        UINT nID;
        ChannelSlot slot;
        const DctRow* pTable;
        int nMin;
        int nMax;
        FieldMessage message;
        int nFallback;
        FieldFocus focus;

        constexpr ValueListField(UINT nID, ChannelSlot slot, const DctRow* pTable, FieldMessage message,
                                 int nFallback, FieldFocus focus = FOCUS_ALWAYS)
            : nID(nID), slot(slot), pTable(pTable), nMin(AcceptedRange(slot).nMin),
              nMax(AcceptedRange(slot).nMax), message(message), nFallback(RequireInside(nFallback, slot)),
              focus(focus)
        {
        }
    };

    // An IP address control or a text field; pushed texts are taken as they come.
    struct TextField {
        UINT nID;
        ChannelSlot slot;
        FieldFocus focus;

        constexpr TextField(UINT nID, ChannelSlot slot, FieldFocus focus = FOCUS_ALWAYS)
            : nID(nID), slot(slot), focus(focus)
        {
        }
    };

    // The pane creates the page's window with itself as parent and then
    // stores its document into m_pDoc.
    CChannelWayPage(UINT nIDTemplate, CChannelCfgDlg* pPane);

    CChannelCfgDlg* m_pPane;
    CUserInterfaceDoc* m_pDoc;

protected:
    // Changes by the user; each answers FALSE when the data exchange refused
    // the entry or the writer the value (the field is then restored), TRUE
    // when the pane holds what the field shows.
    BOOL ChangeNumber(const NumberField& field, int& nMember);
    BOOL ChangeListItem(const TextListField& field, int& nRow);
    BOOL ChangeListItem(const ValueListField& field, int& nRow);
    BOOL ChangeText(const TextField& field, CString& strMember);

    // Values pushed by the pane; each answers the writer's result.
    BOOL SetNumber(const NumberField& field, int& nMember, int nValue);
    BOOL SetListByText(const TextListField& field, int& nRow, int nValue);
    BOOL SetListByValue(const ValueListField& field, int& nRow, int& nValue, int nNewValue);
    BOOL SetText(const TextField& field, CString& strMember, const CString& strValue);
    static void SetListByIndex(int& nRow, int nValue) { nRow = nValue; }

    // Fills a combo box with the data rows of a table, each row's value as
    // its item data.
    void FillList(UINT nID, const DctRow* pTable);

    // The field's control takes the focus: an edit with its whole text
    // selected, an IP address control in its first field.
    void FocusField(UINT nID);

    static void ShowFieldMessage(const FieldMessage& message, int nMin, int nMax);

private:
    static constexpr int RequireInside(int nFallback, ChannelSlot slot)
    {
        return nFallback >= AcceptedRange(slot).nMin && nFallback <= AcceptedRange(slot).nMax
                   ? nFallback
                   : throw "a field's fallback lies outside its property's range";
    }

    template <class T, class Writing>
    BOOL ChangeField(UINT nID, FieldFocus focus, T& member, Writing write);
    template <class Writing>
    BOOL ShowAndWrite(UINT nID, FieldFocus focus, Writing write);
    static CString SearchText(const TextListField& field, int nValue);
    // The item data of the selected row of a combo box; CB_ERR without one.
    int SelectedItemData(UINT nID) const;
    BOOL Write(ChannelSlot slot, int nValue);
    BOOL Write(ChannelSlot slot, const CString& strValue);
};
