// The way parameters of the channel pane: the rows of ChannelProperties.h
// with the pane's members and page operations, and the setters, writers,
// fills and refill from the channel object over them, and the way back
// into a channel or the channel template.
#include "channel/ChannelCfgDlg.h"
#include <array>
#include <type_traits>
#include "model/ChannelObj.h"
#include "server/RefusalReport.h"
#include "channel/PropPageChanCCCifXCfg.h"
#include "channel/PropPageChanDNCifXCfg.h"
#include "channel/PropPageChanDPCifXCfg.h"
#include "channel/PropPageChanFMSCifCfg.h"
#include "channel/PropPageChanMPICifCfg.h"
#include "channel/PropPageChanMPINL1Cfg.h"
#include "channel/PropPageChanMPINL2Cfg.h"
#include "channel/PropPageChanMPISerCfg.h"
#include "channel/PropPageChanPCCPCfg.h"
#include "channel/PropPageChanPNCifXCfg.h"
#include "channel/PropPageChanPPICfg.h"
#include "channel/PropPageChanS5TCPCfg.h"
#include "channel/PropPageChanTCPCfg.h"
#include "core/UserInterfaceDoc.h"

namespace {

using C = CChannelCfgDlg;

// The kind settles which pointers of a ChannelParam are filled and how many slots it covers: PAIR
// number[0..1], TEXT_PAIR text[0..1], QUAD number[0..3], SINGLE number[0], FLAG the flag pointer.
// Code that follows a pointer must look at the kind first, as the others are null.
enum ParamKind {
    PAIR,       // primary and backup number
    TEXT_PAIR,  // primary and backup text
    QUAD,       // MPI, MPI backup, PROFIBUS, PROFIBUS backup number
    SINGLE,     // one number
    FLAG,       // one 0/1 flag
};

// The page operation a setter hands its value to: a number or a text.
struct Feed {
    BOOL bSetter;  // FALSE: the property has a writer only
    C::PageRole role;
    // FeedOf fills one of the two pointers; with both null the setters only store.
    void (*pfnNumber)(CChannelWayPage* pPage, int nValue);
    void (*pfnText)(CChannelWayPage* pPage, const CString& strValue);
};

// Wraps a member function of one page class in a plain function, so that rows for different pages
// share one pointer type. The cast is unchecked: the row's role must lead to a TPage in m_pPages.
template <class TPage, auto Operation>
void CallPage(CChannelWayPage* pPage, int nValue)
{
    (static_cast<TPage*>(pPage)->*Operation)(nValue);
}

template <class TPage, auto Operation>
void CallPageText(CChannelWayPage* pPage, const CString& strValue)
{
    (static_cast<TPage*>(pPage)->*Operation)(strValue);
}

// The argument type of a page operation.
template <class TOperation>
struct OperationArg;

// Matches a non-const member function with a single parameter; other operations leave OperationArg
// incomplete and fail to compile.
template <class TResult, class TPage, class TArg>
struct OperationArg<TResult (TPage::*)(TArg)> {
    using Type = TArg;
};

template <class TPage, auto Operation>
constexpr Feed FeedOf(C::PageRole role)
{
    // An operation taking int becomes a number feed, one taking another type a text feed. The
    // branch not chosen is discarded at compile time, so CallPage is never built for a text
    // operation.
    if constexpr (std::is_same_v<typename OperationArg<decltype(Operation)>::Type, int>)
        return { TRUE, role, &CallPage<TPage, Operation>, nullptr };
    else
        return { TRUE, role, nullptr, &CallPageText<TPage, Operation> };
}

// The setter only stores: the page reads the member when it is shown.
constexpr Feed NoFeed() { return { TRUE, C::PAGE_NONE, nullptr, nullptr }; }
// FillWays passes over such a property, and HoldsFilledValue then measures its member against 0 or
// an empty text instead of the channel's record.
constexpr Feed NoSetter() { return { FALSE, C::PAGE_NONE, nullptr, nullptr }; }

// How a refill from the channel object reaches the members.
enum Refill {
    REFILL_STRAIGHT,  // into the members; the pages are not told
    REFILL_SETTER,    // through the setter, so that the page shows it
    REFILL_NONE,      // not refilled
};

// Which members the channel template keeps: a template fills every member
// of a property it keeps.
enum TemplateCopy {
    TEMPLATE_ALL,
    TEMPLATE_PRIMARY,  // the backup members stay as the template holds them
    TEMPLATE_NONE,
};

}

// One row of the parameter table. It holds pointers to members of the pane, not values, so a
// single constant table serves whichever pane object it is applied to.
struct ChannelParam {
    ChannelSlot slot;     // the first of its slots
    ParamKind kind;
    int C::* number[4];   // the members, in slot order
    CString C::* text[2];
    BYTE C::* flag;
    LPCSTR pszLabel;      // ends the allocation message; null: no writer
    RefusalReport report;
    Feed feed;
    Refill refill;
    TemplateCopy templates;
};

namespace {

constexpr ChannelParam Pair(ChannelSlot slot, int C::* pPrimary, int C::* pBackup, LPCSTR pszLabel,
                            RefusalReport report, Feed feed, Refill refill, TemplateCopy templates)
{
    return { slot, PAIR, { pPrimary, pBackup }, {}, nullptr, pszLabel, report, feed, refill, templates };
}

constexpr ChannelParam TextPair(ChannelSlot slot, CString C::* pPrimary, CString C::* pBackup, LPCSTR pszLabel,
                                RefusalReport report, Feed feed, Refill refill, TemplateCopy templates)
{
    return { slot, TEXT_PAIR, {}, { pPrimary, pBackup }, nullptr, pszLabel, report, feed, refill, templates };
}

constexpr ChannelParam Quad(ChannelSlot slot, int C::* pMPI, int C::* pMPIBackup, int C::* pPB, int C::* pPBBackup,
                            LPCSTR pszLabel, RefusalReport report, TemplateCopy templates)
{
    // Quadruples have no feed or refill argument: they are stored without telling a page and
    // refilled straight into the members.
    return { slot, QUAD, { pMPI, pMPIBackup, pPB, pPBBackup }, {}, nullptr, pszLabel, report, NoFeed(),
             REFILL_STRAIGHT, templates };
}

constexpr ChannelParam Single(ChannelSlot slot, int C::* pMember, LPCSTR pszLabel, RefusalReport report,
                              Feed feed, Refill refill, TemplateCopy templates)
{
    return { slot, SINGLE, { pMember }, {}, nullptr, pszLabel, report, feed, refill, templates };
}

constexpr ChannelParam Flag(ChannelSlot slot, BYTE C::* pMember, LPCSTR pszLabel, RefusalReport report,
                            Feed feed, Refill refill, TemplateCopy templates)
{
    return { slot, FLAG, {}, {}, pMember, pszLabel, report, feed, refill, templates };
}

// Also the number of consecutive slots the property takes, starting at param.slot.
int MemberCount(const ChannelParam& param)
{
    switch (param.kind) {
    case PAIR:
    case TEXT_PAIR:
        return 2;
    case QUAD:
        return 4;
    default:
        return 1;
    }
}

// The slot of a member: a backup member lies one slot after its primary,
// a PROFIBUS member two after its MPI member.
ChannelSlot MemberSlot(const ChannelParam& param, int nIndex)
{
    // Relies on the slots of a property being neighbours in ChannelSlot. For a quadruple, index 0
    // is MPI, 1 MPI backup, 2 PROFIBUS and 3 PROFIBUS backup, so index 3 lies three slots after
    // the first.
    return static_cast<ChannelSlot>(SlotIndex(param.slot) + nIndex);
}

#define PAGE_FEED(role, TPage, Operation) FeedOf<TPage, &TPage::Operation>(C::role)
#define NO_FEED NoFeed()
#define NO_SETTER NoSetter()
// The key macros expand to nothing, so these properties get no row in kParams and must not be
// looked up with ParamAt.
#define CHANNEL_KEY(key, ...)
#define CHANNEL_KEY_PAIR(key, backup, ...)
// The row macros drop the accepts column, which the table has no use for; the pages test the range
// through their own field rows.
#define CHANNEL_PAIR(key, backup, member, backupMember, label, report, accepts, feed, refill, templates, ...) \
    Pair(ChannelSlot::key, &C::member, &C::backupMember, label, report, feed, refill, templates),
#define CHANNEL_TEXT_PAIR(key, backup, member, backupMember, label, report, feed, refill, templates, ...) \
    TextPair(ChannelSlot::key, &C::member, &C::backupMember, label, report, feed, refill, templates),
#define CHANNEL_QUAD(mpi, mpiBackup, pb, pbBackup, m1, m2, m3, m4, label, report, accepts, templates, ...) \
    Quad(ChannelSlot::mpi, &C::m1, &C::m2, &C::m3, &C::m4, label, report, templates),
#define CHANNEL_SINGLE(key, member, label, report, accepts, feed, refill, templates, ...) \
    Single(ChannelSlot::key, &C::member, label, report, feed, refill, templates),
#define CHANNEL_FLAG(key, member, label, report, accepts, feed, refill, templates, ...) \
    Flag(ChannelSlot::key, &C::member, label, report, feed, refill, templates),

// The order of rows is part of the behaviour: FillWays sets values in this order and treats
// neighbouring rows of the same page role as one run.
const ChannelParam kParams[] = {
#include "model/ChannelProperties.h"
};

#undef PAGE_FEED
#undef NO_FEED
#undef NO_SETTER

// The NetLink ways take each value's primary and backup in turn; every
// other way takes all its primary values, then all its backup values.
BOOL TakesEachInTurn(C::PageRole role)
{
    return role == C::PAGE_MPINL1 || role == C::PAGE_MPINL2 || role == C::PAGE_PPINL1 || role == C::PAGE_PPINL2;
}

}

const ChannelParam& CChannelCfgDlg::ParamAt(ChannelSlot slot)
{
    // Built once, on the first call, and pointing into kParams, which lives as long as the
    // program. Only the first slot of each property is entered, so callers pass the primary or MPI
    // slot and never a backup one.
    static const std::array<const ChannelParam*, CHANNEL_PROP_COUNT> bySlot = [] {
        std::array<const ChannelParam*, CHANNEL_PROP_COUNT> rows = {};
        for (const ChannelParam& param : kParams)
            rows[SlotIndex(param.slot)] = &param;
        return rows;
    }();
    return *bySlot[SlotIndex(slot)];
}

int CChannelCfgDlg::NumberAt(const ChannelParam& param, int nIndex) const
{
    // A flag has a single member and ignores nIndex. Text pairs have no number pointers, so
    // callers sort them out beforehand.
    return param.kind == FLAG ? this->*param.flag : this->*param.number[nIndex];
}

void CChannelCfgDlg::StoreNumber(const ChannelParam& param, int nIndex, int nValue)
{
    // A flag is reduced to 0 or 1: storing 2 reads back as 1.
    if (param.kind == FLAG)
        this->*param.flag = nValue != 0 ? 1 : 0;
    else
        this->*param.number[nIndex] = nValue;
}

// Picks the member that the user is editing, and with it the slot a write goes to. For a
// quadruple, a nonzero NetLink profile adds 2 and the backup set adds 1: profile 1 in the backup
// set gives index 3, the PROFIBUS backup.
int CChannelCfgDlg::EditedMember(const ChannelParam& param) const
{
    int nBackup = m_nEditedSet != 0 ? 1 : 0;
    switch (param.kind) {
    case PAIR:
    case TEXT_PAIR:
        return nBackup;
    case QUAD:
        return (GetCurrentMPINLProfile() != 0 ? 2 : 0) + nBackup;
    default:
        return 0;
    }
}

void CChannelCfgDlg::SetParam(ChannelSlot slot, int nValue, BOOL bBackup, BOOL bPB)
{
    const ChannelParam& param = ParamAt(slot);
    // Flags that do not apply to the kind are ignored, so a single number always gets index 0. For
    // a quadruple, bBackup and bPB together give 1 + 2 = 3.
    int nIndex = 0;
    if (param.kind == PAIR || param.kind == QUAD)
        nIndex += bBackup ? 1 : 0;
    if (param.kind == QUAD)
        nIndex += bPB ? 2 : 0;
    SetMember(param, nIndex, nValue);
}

void CChannelCfgDlg::SetParamText(ChannelSlot slot, const CString& strValue, BOOL bBackup)
{
    // For text pairs only; another kind has no text pointers to follow.
    SetMemberText(ParamAt(slot), bBackup ? 1 : 0, strValue);
}

void CChannelCfgDlg::SetMember(const ChannelParam& param, int nIndex, int nValue)
{
    // Stored before the page is fed, because the page's operation ends in WriteParam. With 5
    // pushed and accepted by the page, the writer finds 5 already in the member and makes no
    // driver call; if the page falls back to 0, the values differ and 0 is written.
    StoreNumber(param, nIndex, nValue);
    // A pair feeds the edited set whichever member was just stored, as WriteParam compares with
    // and writes to the edited member. Setting the backup while the primary is edited therefore
    // shows the primary value once more.
    if (param.feed.pfnNumber)
        FeedPage(param, param.kind == PAIR ? EditedMember(param) : 0);
    // Tests the member after the feed, not nValue, since the page may have had a fallback written
    // in its place.
    if (param.slot == ChannelSlot::ProfileMPICifNum && m_nEditedSet == 0)
        EnableMPICifBusPage(m_nProfileMPICifNum == 4);
}

void CChannelCfgDlg::SetMemberText(const ChannelParam& param, int nIndex, const CString& strValue)
{
    // The same order as in SetMember: the member first, so that the page's write back finds it
    // equal.
    this->*param.text[nIndex] = strValue;
    if (param.feed.pfnText)
        FeedPage(param, EditedMember(param));
}

void CChannelCfgDlg::FeedPage(const ChannelParam& param, int nSet)
{
    CChannelWayPage* pPage = m_pPages[param.feed.role][nSet];
    if (!pPage)
        return;
    // The page object exists before its window, and its operations need the controls. Only the
    // slot is marked, not the value: two pushes before the window exists lead to one feed with the
    // later value.
    if (!pPage->m_hWnd) {
        m_pendingFeeds[nSet].set(SlotIndex(param.slot));
        return;
    }
    // nSet picks both the page and the member: 0 the primary page with the primary value, 1 the
    // backup page with the backup value. Singles and flags come with 0.
    if (param.kind == TEXT_PAIR)
        param.feed.pfnText(pPage, this->*param.text[nSet]);
    else
        param.feed.pfnNumber(pPage, NumberAt(param, nSet));
}

// Replays, in table order, what FeedPage put off for one page. The page's window must exist by
// now, or each feed is merely marked again.
void CChannelCfgDlg::FeedPendingValues(PageRole role, int nSet)
{
    for (const ChannelParam& param : kParams) {
        if (param.feed.role != role || !m_pendingFeeds[nSet].test(SlotIndex(param.slot)))
            continue;
        // Cleared before the feed, because FeedPage sets the mark anew if the window is still
        // missing; clearing afterwards would lose that.
        m_pendingFeeds[nSet].reset(SlotIndex(param.slot));
        FeedPage(param, nSet);
    }
}

BOOL CChannelCfgDlg::WriteParam(ChannelSlot slot, int nValue)
{
    WriteOutcome outcome = WriteNumberParam(ParamAt(slot), nValue);
    // An accepted bus profile shows or hides the bus-parameter page of the
    // primary set; a value only kept leaves it as it is.
    if (slot == ChannelSlot::ProfileMPICifNum && outcome.result == WRITE_ACCEPTED && m_nEditedSet == 0)
        EnableMPICifBusPage(nValue == 4);
    return outcome.Taken();
}

WriteOutcome CChannelCfgDlg::WriteNumberParam(const ChannelParam& param, int nValue)
{
    int nIndex = EditedMember(param);
    // This comparison ends the round trip of a pushed value: the setter has stored it, so the
    // page's write back stops here without a driver call.
    if (NumberAt(param, nIndex) == nValue)
        return { WRITE_UNCHANGED, S_OK };
    // The driver is asked before the member changes, so after a refusal the pane still holds the
    // old value, in step with the page, which puts its own back.
    WriteOutcome outcome = WriteNumber(MemberSlot(param, nIndex), VT_I4, nValue,
                                       CString("Error creating bstring for ") + param.pszLabel);
    if (outcome.result == WRITE_REFUSED)
        ShowRefusal(param.report, outcome.hr);
    else if (outcome.Taken())
        StoreNumber(param, nIndex, nValue);
    return outcome;
}

BOOL CChannelCfgDlg::WriteParamText(ChannelSlot slot, const CString& strValue)
{
    const ChannelParam& param = ParamAt(slot);
    int nIndex = EditedMember(param);
    CString& strMember = this->*param.text[nIndex];
    // An unchanged text counts as taken, without a driver call, which also ends the round trip of
    // a text pushed by SetMemberText.
    if (strMember == strValue)
        return TRUE;
    WriteOutcome outcome = WriteText(MemberSlot(param, nIndex), strValue,
                                     CString("Error creating bstring for ") + param.pszLabel);
    if (outcome.result == WRITE_REFUSED)
        ShowRefusal(param.report, outcome.hr);
    else if (outcome.Taken())
        strMember = strValue;
    return outcome.Taken();
}

// The NetLink profile of the edited set. EditedMember reads 0 as MPI and any other value as
// PROFIBUS.
int CChannelCfgDlg::GetCurrentMPINLProfile() const
{
    return m_nEditedSet != 0 ? m_nMPINLProfileBup : m_nMPINLProfile;
}

void CChannelCfgDlg::SetMemberFrom(const ChannelParam& param, int nIndex, const CChannelObj& channel)
{
    const CDataObj& record = channel.m_props[SlotIndex(MemberSlot(param, nIndex))];
    // Goes through the setters, so a page showing the value is fed as well; StoreMemberInto is the
    // way back.
    if (param.kind == TEXT_PAIR)
        SetMemberText(param, nIndex, record.m_strValue);
    else
        SetMember(param, nIndex, record.GetNumber());
}

void CChannelCfgDlg::FillWays(const CChannelObj& channel)
{
    const size_t nRows = _countof(kParams);
    for (size_t nFirst = 0, nEnd = 0; nFirst < nRows; nFirst = nEnd) {
        // The rows of one way page, or of none, in a run.
        const PageRole role = kParams[nFirst].feed.role;
        // Starts at nFirst, whose role matches by definition, so a run holds at least one row and
        // the outer loop moves on. Rows of a role that do not stand together form separate runs.
        for (nEnd = nFirst; nEnd < nRows && kParams[nEnd].feed.role == role;)
            ++nEnd;
        if (TakesEachInTurn(role)) {
            // With pairs A and B the order is A, A backup, B, B backup.
            for (size_t nRow = nFirst; nRow < nEnd; ++nRow)
                for (int i = 0; i < MemberCount(kParams[nRow]); ++i)
                    if (kParams[nRow].feed.bSetter)
                        SetMemberFrom(kParams[nRow], i, channel);
            continue;
        }
        // With pairs A and B the order is A, B, A backup, B backup. Four is the largest member
        // count, that of a quadruple; shorter rows drop out of the later rounds through the
        // MemberCount test.
        for (int i = 0; i < 4; ++i)
            for (size_t nRow = nFirst; nRow < nEnd; ++nRow)
                if (kParams[nRow].feed.bSetter && i < MemberCount(kParams[nRow]))
                    SetMemberFrom(kParams[nRow], i, channel);
    }
}

void CChannelCfgDlg::LoadTemplateWays(const CChannelObj& tmpl)
{
    // TEMPLATE_PRIMARY rows are loaded with their backup members too; that setting limits only
    // what SaveTemplateWays stores.
    for (const ChannelParam& param : kParams)
        if (param.templates != TEMPLATE_NONE)
            for (int i = 0; i < MemberCount(param); ++i)
                SetMemberFrom(param, i, tmpl);
}

void CChannelCfgDlg::SaveTemplateWays(CChannelObj& tmpl) const
{
    for (const ChannelParam& param : kParams) {
        if (param.templates == TEMPLATE_NONE)
            continue;
        // Index parity separates primary from backup: of a quadruple, 0 and 2 are stored and 1 and
        // 3 skipped, while a pair stores only 0.
        for (int i = 0; i < MemberCount(param); ++i) {
            // The primary members: a pair's first, a quadruple's MPI and PROFIBUS.
            if (param.templates == TEMPLATE_PRIMARY && i % 2 != 0)
                continue;
            StoreMemberInto(param, i, tmpl.m_props[SlotIndex(MemberSlot(param, i))]);
        }
    }
}

void CChannelCfgDlg::SaveWays(CChannelObj& channel) const
{
    for (BOOL bBackup : { FALSE, TRUE }) {
        const int nCode = GetCommWay(bBackup);
        // A code of -1 leaves the channel's way as it is, and so does a way equal to the one it
        // already has.
        if (nCode != -1 && nCode != channel.GetCommWay(bBackup))
            channel.SetCommWay(nCode, bBackup);
    }
    // Writes only the members that differ from what the fill gave them, so records of parameters
    // left alone on the pane stay untouched.
    for (const ChannelParam& param : kParams)
        for (int i = 0; i < MemberCount(param); ++i)
            if (!HoldsFilledValue(param, i, channel))
                StoreMemberInto(param, i, channel.m_props[SlotIndex(MemberSlot(param, i))]);
}

void CChannelCfgDlg::StoreMemberInto(const ChannelParam& param, int nIndex, CDataObj& record) const
{
    if (param.kind == TEXT_PAIR)
        record.SetText(this->*param.text[nIndex]);
    else
        record.SetNumber(NumberAt(param, nIndex));
}

// Tells whether a member still has the value FillWays left in it. For a property without a setter
// that is 0 or an empty text: with 7 in the record and 0 in the member it answers TRUE and
// SaveWays keeps the 7, while a member of 3 replaces it.
BOOL CChannelCfgDlg::HoldsFilledValue(const ChannelParam& param, int nIndex, const CChannelObj& channel) const
{
    // The fill gives nothing to a value the pane only writes.
    const CDataObj& record = channel.m_props[SlotIndex(MemberSlot(param, nIndex))];
    if (param.kind == TEXT_PAIR)
        return this->*param.text[nIndex] == (param.feed.bSetter ? record.m_strValue : CString());
    return NumberAt(param, nIndex) == (param.feed.bSetter ? record.GetNumber() : 0);
}

void CChannelCfgDlg::CopyWayParameters(const CChannelObj& channel)
{
    // Two passes over the table: the straight members first, without feeding pages or switching
    // the bus-parameter page.
    for (const ChannelParam& param : kParams) {
        if (param.refill != REFILL_STRAIGHT)
            continue;
        for (int i = 0; i < MemberCount(param); ++i) {
            const CDataObj& record = channel.m_props[SlotIndex(MemberSlot(param, i))];
            if (param.kind == TEXT_PAIR)
                this->*param.text[i] = record.m_strValue;
            else
                StoreNumber(param, i, record.GetNumber());
        }
    }
    // Comes second because setters feed pages, whose operations may write back through the pane;
    // by then the straight members belong to this channel and no longer to the former one.
    for (const ChannelParam& param : kParams)
        if (param.refill == REFILL_SETTER)
            for (int i = 0; i < MemberCount(param); ++i)
                SetMemberFrom(param, i, channel);
}
