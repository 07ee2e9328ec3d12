/*
 * Answers class questions and dispatches commands by walking linked static tables. IsKindOf
 * follows the class records from the object's own class up to CObject, whose base is null.
 * OnCmdMsg works out the kind of message from its code, has FindMessageEntry search the maps from
 * the most derived class down to CCmdTarget's empty one, and calls the entry's dispatch function.
 */
#include "AfxObject.h"
#include "AfxWnd.h"

const CRuntimeClass CObject::classCObject = { "CObject", sizeof(CObject), nullptr, nullptr };

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    // Records are compared by address, one per class, and the walk starts at the class itself, so
    // a class counts as derived from itself.
    for (const CRuntimeClass* pClass = this; pClass; pClass = pClass->m_pBaseClass) {
        if (pClass == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AfxMessageMap* CCmdTarget::GetThisMessageMap()
{
    // The single entry has a null handler, which ends the search of this table at once.
    static const AfxMsgEntry entries[] = { { 0, 0, 0, 0, nullptr } };
    static const AfxMessageMap messageMap = { nullptr, entries };
    return &messageMap;
}

const AfxMessageMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

// WM_NOTIFY codes reach OnCmdMsg cut to their low word (AfxNotifyCode).
static bool CodeMatches(const AfxMsgEntry& entry, UINT nMessage, UINT nCode)
{
    // NM_CLICK is 0xFFFFFFFE in a map entry but arrives as 0x004EFFFE; only the low words, both
    // 0xFFFE, agree.
    if (nMessage == WM_NOTIFY || nMessage == AFX_WM_REFLECT_BASE + WM_NOTIFY)
        return LOWORD(entry.nCode) == LOWORD(nCode);
    return entry.nCode == nCode;
}

const AfxMsgEntry* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const
{
    for (const AfxMessageMap* pMap = GetMessageMap(); pMap;
         pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
        for (const AfxMsgEntry* pEntry = pMap->lpEntries; pEntry->pfnHandler; ++pEntry) {
            if (pEntry->nMessage == nMessage && CodeMatches(*pEntry, nMessage, nCode)
                && nID >= pEntry->nID && nID <= pEntry->nLastID)
                return pEntry;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    UINT nMessage = WM_COMMAND;
    // AfxNotifyCode puts WM_NOTIFY in the high word, while a control code such as EN_CHANGE
    // (0x0300) has zero there and stays a command.
    if (nCode != CN_UPDATE_COMMAND_UI && HIWORD(nCode) == WM_NOTIFY)
        nMessage = WM_NOTIFY;
    const AfxMsgEntry* pEntry = FindMessageEntry(nMessage, static_cast<UINT>(nCode), nID);
    if (!pEntry)
        return FALSE;
    // A query returns before any handler runs and leaves pExtra untouched.
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        return TRUE;
    }

    AfxMsgCall call = { nMessage, 0, 0, nID, pExtra, 0 };
    if (nCode != CN_UPDATE_COMMAND_UI)
        return pEntry->pfnHandler(this, call);

    // An update handler may pass the request on to the next target.
    CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
    // Cleared first, so the request goes on to another target only if this handler sets the flag
    // again.
    pCmdUI->m_bContinueRouting = FALSE;
    pEntry->pfnHandler(this, call);
    return !pCmdUI->m_bContinueRouting;
}
