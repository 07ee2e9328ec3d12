// CObject with run-time class records, CCmdTarget, and the message map
// tables that route window messages, commands and notifications to member
// functions.
#pragma once
#include <windows.h>
#include <commctrl.h>

class CObject;
class CCmdTarget;
class CCmdUI;

// ---------------------------------------------------------------------------
// Run-time class records

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    CObject* (*m_pfnCreateObject)();  // null unless the class is dynamically creatable
    const CRuntimeClass* m_pBaseClass;

    // A new object of the class; null when the class is not creatable.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name) \
public: \
    static const CRuntimeClass class##class_name; \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name) \
    static CObject* CreateObject();

#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, pfnCreate) \
    const CRuntimeClass class_name::class##class_name = { \
        #class_name, sizeof(class_name), pfnCreate, RUNTIME_CLASS(base_class_name) }; \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
    CObject* class_name::CreateObject() { return new class_name; } \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, &class_name::CreateObject)

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    // Objects stand for windows, menus and handles: they are not copied.
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

// ---------------------------------------------------------------------------
// Message maps
//
// A map is a table of entries, each naming what it handles and a small
// dispatch function, instantiated by the entry's macro for the member
// function it names, that unpacks the message into that function's
// arguments. The handler's signature is checked when the map is compiled.

#define afx_msg

// Codes for CCmdTarget::OnCmdMsg: a WM_COMMAND notification code (CN_COMMAND
// for menu commands, accelerators and button clicks), CN_UPDATE_COMMAND_UI,
// or a WM_NOTIFY code wrapped by AfxNotifyCode.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (-1)
inline int AfxNotifyCode(UINT nNotifyCode)
{
    return static_cast<int>(MAKELONG(LOWORD(nNotifyCode), WM_NOTIFY));
}

// Map entries of notifications that the sending control handles itself.
#define AFX_WM_REFLECT_BASE 0xBC00

// What a WM_NOTIFY handler receives: where its result goes, and the header.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Set by OnCmdMsg when it is asked only whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
};

// One message on its way to a handler; the handler leaves its answer in result.
struct AfxMsgCall {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    UINT nID;       // command or control id
    void* pExtra;   // CCmdUI* for update handlers, AFX_NOTIFY* for notifications
    LRESULT result;
};

// Calls the handler; FALSE when it declined the message.
typedef BOOL (*AfxMsgHandler)(CCmdTarget* pTarget, AfxMsgCall& call);

struct AfxMsgEntry {
    UINT nMessage;  // window message; WM_COMMAND, WM_NOTIFY or a reflected form for commands and notifications
    UINT nCode;     // notification code, 0 for window messages
    UINT nID;       // first command or control id, 0 for window messages
    UINT nLastID;
    AfxMsgHandler pfnHandler;  // null ends the table
};

struct AfxMessageMap {
    const AfxMessageMap* (*pfnGetBaseMap)();
    const AfxMsgEntry* lpEntries;
};

#define DECLARE_MESSAGE_MAP() \
protected: \
    static const AfxMessageMap* GetThisMessageMap(); \
    const AfxMessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AfxMessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AfxMessageMap* theClass::GetThisMessageMap() \
    { \
        using ThisClass [[maybe_unused]] = theClass; \
        using TheBaseClass = baseClass; \
        static const AfxMsgEntry entries[] = {

#define END_MESSAGE_MAP() \
            { 0, 0, 0, 0, nullptr } \
        }; \
        static const AfxMessageMap messageMap = { &TheBaseClass::GetThisMessageMap, entries }; \
        return &messageMap; \
    }

// The class that declares the member function F.
template <class T> struct AfxMemberClass;
template <class C, class M> struct AfxMemberClass<M C::*> { typedef C type; };

template <auto F>
inline typename AfxMemberClass<decltype(F)>::type* AfxHandlerObject(CCmdTarget* pTarget)
{
    return static_cast<typename AfxMemberClass<decltype(F)>::type*>(pTarget);
}

template <auto F> BOOL AfxCallVoid(CCmdTarget* p, AfxMsgCall&)
{
    (AfxHandlerObject<F>(p)->*F)();
    return TRUE;
}

template <auto F> BOOL AfxCallWithID(CCmdTarget* p, AfxMsgCall& c)
{
    (AfxHandlerObject<F>(p)->*F)(c.nID);
    return TRUE;
}

template <auto F> BOOL AfxCallUpdateUI(CCmdTarget* p, AfxMsgCall& c)
{
    (AfxHandlerObject<F>(p)->*F)(static_cast<CCmdUI*>(c.pExtra));
    return TRUE;
}

template <auto F> BOOL AfxCallNotify(CCmdTarget* p, AfxMsgCall& c)
{
    AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(c.pExtra);
    (AfxHandlerObject<F>(p)->*F)(pNotify->pNMHDR, pNotify->pResult);
    return TRUE;
}

template <auto F> BOOL AfxCallNotifyWithID(CCmdTarget* p, AfxMsgCall& c)
{
    AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(c.pExtra);
    (AfxHandlerObject<F>(p)->*F)(c.nID, pNotify->pNMHDR, pNotify->pResult);
    return TRUE;
}

template <auto F> BOOL AfxCallMessage(CCmdTarget* p, AfxMsgCall& c)
{
    c.result = (AfxHandlerObject<F>(p)->*F)(c.wParam, c.lParam);
    return TRUE;
}

// Commands from menus, accelerators and buttons: void OnX().
#define ON_COMMAND(id, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), &AfxCallVoid<&ThisClass::memberFxn> },
// void OnX(UINT nID)
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), &AfxCallWithID<&ThisClass::memberFxn> },
// void OnUpdateX(CCmdUI* pCmdUI)
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    { WM_COMMAND, (UINT)CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id), &AfxCallUpdateUI<&ThisClass::memberFxn> },
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, (UINT)CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(idLast), &AfxCallUpdateUI<&ThisClass::memberFxn> },

// Control notifications through WM_COMMAND: void OnX(), or void OnX(UINT nID) for ranges.
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
    { WM_COMMAND, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id), &AfxCallVoid<&ThisClass::memberFxn> },
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) \
    { WM_COMMAND, (UINT)(wNotifyCode), (UINT)(id), (UINT)(idLast), &AfxCallWithID<&ThisClass::memberFxn> },
// In the control's own map: void OnX().
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn) \
    { AFX_WM_REFLECT_BASE + WM_COMMAND, (UINT)(wNotifyCode), 0, 0, &AfxCallVoid<&ThisClass::memberFxn> },

// WM_NOTIFY: void OnX(NMHDR* pNMHDR, LRESULT* pResult); *pResult reaches the sender.
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
    { WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id), &AfxCallNotify<&ThisClass::memberFxn> },
// void OnX(UINT nID, NMHDR* pNMHDR, LRESULT* pResult)
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn) \
    { WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(idLast), &AfxCallNotifyWithID<&ThisClass::memberFxn> },
// In the control's own map: void OnX(NMHDR* pNMHDR, LRESULT* pResult).
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn) \
    { AFX_WM_REFLECT_BASE + WM_NOTIFY, (UINT)(wNotifyCode), 0, 0, &AfxCallNotify<&ThisClass::memberFxn> },

// Any window message: LRESULT OnX(WPARAM wParam, LPARAM lParam).
#define ON_MESSAGE(message, memberFxn) \
    { (UINT)(message), 0, 0, 0, &AfxCallMessage<&ThisClass::memberFxn> },

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)

// The root of every map: commands and notifications go to the handlers in
// the maps of the object's class and its bases, the most derived first.
class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Offers a command, an update request (pExtra a CCmdUI*) or a
    // notification (pExtra an AFX_NOTIFY*) to this object's handlers. With
    // pHandlerInfo it only answers whether a handler exists. Derived classes
    // extend it to pass commands on to other targets.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    static const AfxMessageMap* GetThisMessageMap();
    virtual const AfxMessageMap* GetMessageMap() const;

    // The first entry of the maps that handles the message with that code and id.
    const AfxMsgEntry* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;
};
