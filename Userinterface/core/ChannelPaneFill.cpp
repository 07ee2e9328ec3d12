/*
 * Copies a channel object's values into the channel pane through tables of member-function
 * pointers, each row pairing a pane setter with the object getter that feeds it. FillChannelForm
 * sets the general fields, calls FillChannelWays for the values of the ways, and only then chooses
 * the primary and the backup way. FillChannelWays walks the tables with small templates that
 * differ in how they order primary and backup values; values outside the tables are passed by
 * direct calls. Data goes one way, from the const channel to the pane.
 */
#include "ChannelPaneFill.h"
#include "ChannelCfgDlg.h"
#include "ChannelObj.h"

namespace {

using C = CChannelCfgDlg;
using O = CChannelObj;

// A value with a primary and a backup copy; the BOOL picks the backup. The compiler checks only
// the signatures, so a row that pairs a setter with the wrong getter still builds and shows
// another field's value. A member with a different return type or parameter list does not fit
// here.
struct NumberPair {
    void (C::*set)(int, BOOL);
    int (O::*get)(BOOL) const;
};

// The same pairing for texts; Pass serves this row type too, since it only needs members named set
// and get.
struct TextPair {
    void (C::*set)(CString, BOOL);
    CString (O::*get)(BOOL) const;
};

// Neither function takes a backup flag, so the value is passed once per channel.
struct Single {
    void (C::*set)(int);
    int (O::*get)() const;
};

// A NetLink bus parameter: MPI, MPI backup, PROFIBUS, PROFIBUS backup.
struct Quad {
    // The first BOOL chooses PROFIBUS (TRUE) or MPI, the second the backup, so one row stands for
    // four values.
    void (C::*set)(int, BOOL, BOOL);
    int (O::*get)(BOOL, BOOL) const;
};

const NumberPair kPPI[] = {
    { &C::SetPortPPI, &O::GetPortPPI },     { &C::SetBaudPPI, &O::GetBaudPPI },
    { &C::SetTmoPPI, &O::GetTmoPPI },       { &C::SetSMTypePPI, &O::GetSMTypePPI },
    { &C::SetSMDBPPI, &O::GetSMDBPPI },     { &C::SetSMBasePPI, &O::GetSMBasePPI },
    { &C::SetSMLenPPI, &O::GetSMLenPPI },   { &C::SetVSTypePPI, &O::GetVSTypePPI },
    { &C::SetVSDBPPI, &O::GetVSDBPPI },     { &C::SetVSBasePPI, &O::GetVSBasePPI },
    { &C::SetVSLenPPI, &O::GetVSLenPPI },
};

const NumberPair kMPISerial[] = {
    { &C::SetPortMPISer, &O::GetPortMPISer },       { &C::SetMinBaudMPISer, &O::GetMinBaudMPISer },
    { &C::SetMaxBaudMPISer, &O::GetMaxBaudMPISer }, { &C::SetOwnAddrMPISer, &O::GetOwnAddrMPISer },
    { &C::SetTmoMPISer, &O::GetTmoMPISer },         { &C::SetOnlyMstMPISer, &O::GetOnlyMstMPISer },
    { &C::SetMPIBaudMPISer, &O::GetMPIBaudMPISer }, { &C::SetHSAMPISer, &O::GetHSAMPISer },
};

const NumberPair kMPICif[] = {
    { &C::SetBoardMPICif, &O::GetBoardMPICif },             { &C::SetOwnAddrMPICif, &O::GetOwnAddrMPICif },
    { &C::SetTmoMPICif, &O::GetTmoMPICif },                 { &C::SetOnlyMstMPICif, &O::GetOnlyMstMPICif },
    { &C::SetMPIBaudMPICif, &O::GetMPIBaudMPICif },         { &C::SetHSAMPICif, &O::GetHSAMPICif },
    { &C::SetConnTypeMPICifNum, &O::GetConnTypeMPICifNum }, { &C::SetProfileMPICifNum, &O::GetProfileMPICifNum },
};

// Unlike the rows of kMPICif these have no backup copy, hence the table of their own and
// PassSingles.
const Single kMPICifBus[] = {
    { &C::SetMPICifSlotTime, &O::GetMPICifSlotTime },   { &C::SetMPICifStatDlyMin, &O::GetMPICifStatDlyMin },
    { &C::SetMPICifStatDlyMax, &O::GetMPICifStatDlyMax }, { &C::SetMPICifQuietTime, &O::GetMPICifQuietTime },
    { &C::SetMPICifSetupTime, &O::GetMPICifSetupTime }, { &C::SetMPICifTRTime, &O::GetMPICifTRTime },
    { &C::SetMPICifGap, &O::GetMPICifGap },             { &C::SetMPICifRetries, &O::GetMPICifRetries },
};

const NumberPair kMPINetLinkNumbers[] = {
    { &C::SetMPINLAdapter, &O::GetMPINLAdapter },
    { &C::SetMPINLProfile, &O::GetMPINLProfile },
    { &C::SetMPINLTmo, &O::GetMPINLTmo },
};

const TextPair kMPINetLinkAddresses[] = {
    { &C::SetMPINLIPAddr, &O::GetMPINLIPAddr },
    { &C::SetMPINLSubnetMask, &O::GetMPINLSubnetMask },
    { &C::SetMPINLGateway, &O::GetMPINLGateway },
};

const Quad kMPINetLinkBus[] = {
    { &C::SetMPINLOwnAddr, &O::GetMPINLOwnAddr },     { &C::SetMPINLSlotTime, &O::GetMPINLSlotTime },
    { &C::SetMPINLBaudRate, &O::GetMPINLBaudRate },   { &C::SetMPINLHSA, &O::GetMPINLHSA },
    { &C::SetMPINLStatDlyMin, &O::GetMPINLStatDlyMin }, { &C::SetMPINLStatDlyMax, &O::GetMPINLStatDlyMax },
    { &C::SetMPINLQuietTime, &O::GetMPINLQuietTime }, { &C::SetMPINLSetupTime, &O::GetMPINLSetupTime },
    { &C::SetMPINLTRTime, &O::GetMPINLTRTime },       { &C::SetMPINLGap, &O::GetMPINLGap },
    { &C::SetMPINLRetries, &O::GetMPINLRetries },
};

const NumberPair kTCPConnection[] = {
    { &C::SetTmoTCP, &O::GetTmoTCP },
    { &C::SetConnTypeTCPNum, &O::GetConnTypeTCPNum },
};

const Single kTCPOptimization[] = {
    { &C::SetTCPMaxGap, &O::GetTCPMaxGap },
    { &C::SetTCPOptimizedNum, &O::GetTCPOptimizedNum },
};

const NumberPair kPCCPLink[] = {
    { &C::SetPCCPTimeout, &O::GetPCCPTimeout },
    { &C::SetPCCPConnTypeNum, &O::GetPCCPConnTypeNum },
};

const NumberPair kFMS[] = {
    { &C::SetBoardFMSCif, &O::GetBoardFMSCif },
    { &C::SetTmoFMSCif, &O::GetTmoFMSCif },
};

const TextPair kPPINetLinkAddresses[] = {
    { &C::SetPPINLIPAddr, &O::GetPPINLIPAddr },
    { &C::SetPPINLSubnetMask, &O::GetPPINLSubnetMask },
    { &C::SetPPINLGateway, &O::GetPPINLGateway },
};

const NumberPair kPPINetLinkBus[] = {
    { &C::SetPPINLOwnAddr, &O::GetPPINLOwnAddr },       { &C::SetPPINLSlotTime, &O::GetPPINLSlotTime },
    { &C::SetPPINLBaudRate, &O::GetPPINLBaudRate },     { &C::SetPPINLHSA, &O::GetPPINLHSA },
    { &C::SetPPINLStatDlyMin, &O::GetPPINLStatDlyMin }, { &C::SetPPINLStatDlyMax, &O::GetPPINLStatDlyMax },
    { &C::SetPPINLQuietTime, &O::GetPPINLQuietTime },   { &C::SetPPINLSetupTime, &O::GetPPINLSetupTime },
    { &C::SetPPINLTRTime, &O::GetPPINLTRTime },         { &C::SetPPINLGap, &O::GetPPINLGap },
    { &C::SetPPINLRetries, &O::GetPPINLRetries },
};

const NumberPair kCifXDP[] = {
    { &C::SetBoardDPCifX, &O::GetBoardDPCifX },
    { &C::SetTmoDPCifX, &O::GetTmoDPCifX },
    { &C::SetBusStartupDPCifX, &O::GetBusStartupDPCifX },
};

const NumberPair kCifXPN[] = {
    { &C::SetBoardPNCifX, &O::GetBoardPNCifX },
    { &C::SetTmoPNCifX, &O::GetTmoPNCifX },
    { &C::SetBusStartupPNCifX, &O::GetBusStartupPNCifX },
};

const NumberPair kCifXCC[] = {
    { &C::SetBoardCCCifX, &O::GetBoardCCCifX },
    { &C::SetTmoCCCifX, &O::GetTmoCCCifX },
    { &C::SetBusStartupCCCifX, &O::GetBusStartupCCCifX },
};

const NumberPair kCifXDN[] = {
    { &C::SetBoardDNCifX, &O::GetBoardDNCifX },
    { &C::SetTmoDNCifX, &O::GetTmoDNCifX },
    { &C::SetBusStartupDNCifX, &O::GetBusStartupDNCifX },
};

// The object keeps the PPI NetLink TCP port without an accessor of its own.
const int kPPINetLinkTCPPortSlot = 163;

// One flag goes to both getter and setter, so a primary value cannot land in a backup field. Row
// must be a type whose functions take just this flag; Single and Quad rows do not compile here.
template <class Row>
void Pass(C& pane, const O& channel, const Row& row, BOOL bBackup)
{
    (pane.*row.set)((channel.*row.get)(bBackup), bBackup);
}

// The whole way's primary values, then all its backup values.
template <class Row, size_t N>
void PassWay(C& pane, const O& channel, const Row (&rows)[N])
{
    // For the 11 rows of kPPI this makes 22 calls: all rows with FALSE, then all again with TRUE.
    for (BOOL bBackup : { FALSE, TRUE })
        for (const Row& row : rows)
            Pass(pane, channel, row, bBackup);
}

// Each value's primary, then its backup.
template <class Row, size_t N>
void PassEach(C& pane, const O& channel, const Row (&rows)[N])
{
    // For kMPINetLinkNumbers the order is adapter, backup adapter, profile, backup profile,
    // timeout, backup timeout.
    for (const Row& row : rows)
        for (BOOL bBackup : { FALSE, TRUE })
            Pass(pane, channel, row, bBackup);
}

template <size_t N>
void PassSingles(C& pane, const O& channel, const Single (&rows)[N])
{
    for (const Single& row : rows)
        (pane.*row.set)((channel.*row.get)());
}

} // namespace

// A new way value needs a table row or a call of its own here; without one the pane keeps what it
// held for the channel shown before.
void FillChannelWays(C& pane, const O& channel)
{
    PassWay(pane, channel, kPPI);
    PassWay(pane, channel, kMPISerial);
    PassWay(pane, channel, kMPICif);
    PassSingles(pane, channel, kMPICifBus);

    PassEach(pane, channel, kMPINetLinkNumbers);
    PassEach(pane, channel, kMPINetLinkAddresses);
    for (BOOL bBackup : { FALSE, TRUE })
        pane.SetMPINLTCPPort(channel.GetMPINLTCPPort(bBackup), bBackup);
    // Each row runs through MPI, MPI backup, PROFIBUS and PROFIBUS backup, so the 11 rows make 44
    // setter calls.
    for (const Quad& row : kMPINetLinkBus)
        for (BOOL bPB : { FALSE, TRUE })
            for (BOOL bBackup : { FALSE, TRUE })
                (pane.*row.set)((channel.*row.get)(bPB, bBackup), bPB, bBackup);

    // The optimization values have no backup copy and go in once, between the primary and the
    // backup connection values.
    for (const NumberPair& row : kTCPConnection)
        Pass(pane, channel, row, FALSE);
    PassSingles(pane, channel, kTCPOptimization);
    for (const NumberPair& row : kTCPConnection)
        Pass(pane, channel, row, TRUE);

    // All four primary values go in before the first backup one: protocol, access point, then the
    // two rows of kPCCPLink.
    for (BOOL bBackup : { FALSE, TRUE }) {
        pane.SetPCCPProtocolNum(channel.GetPCCPProtocolNum(bBackup), bBackup);
        pane.SetPCCPAccessPoint(channel.GetPCCPAccessPoint(bBackup), bBackup);
        for (const NumberPair& row : kPCCPLink)
            Pass(pane, channel, row, bBackup);
    }
    for (BOOL bBackup : { FALSE, TRUE })
        pane.SetS5TCPTimeout(channel.GetS5TCPTimeout(bBackup), bBackup);
    PassWay(pane, channel, kFMS);

    // The getter takes no flag, so the type is passed once, as a primary value.
    pane.SetPPINLType(channel.GetPPINLType(), FALSE);
    for (BOOL bBackup : { FALSE, TRUE })
        pane.SetPPINLTmo(channel.GetPPINLTmo(bBackup), bBackup);
    PassEach(pane, channel, kPPINetLinkAddresses);
    // The port is read straight from the property array: slot 163 is the primary, slot 164 the
    // backup. A change to the slot layout of m_props would break this without a compile error.
    for (BOOL bBackup : { FALSE, TRUE })
        pane.SetPPINLTCPPort(channel.m_props[kPPINetLinkTCPPortSlot + (bBackup ? 1 : 0)].GetNumber(), bBackup);
    PassEach(pane, channel, kPPINetLinkBus);

    PassWay(pane, channel, kCifXDP);
    PassWay(pane, channel, kCifXPN);
    PassWay(pane, channel, kCifXCC);
    PassWay(pane, channel, kCifXDN);
}

void FillChannelForm(C& pane, const O& channel)
{
    // These are plain members; they reach the controls only with the caller's UpdateData(FALSE).
    pane.m_strName = channel.GetName();
    pane.m_strDescription = channel.GetDescription();
    pane.m_bEnabled = channel.IsEnabled();
    pane.m_dUDAddrSyntax = channel.GetIOAddrSyntax();
    pane.m_nRegOffset = channel.IsRegOffsetAsc();
    // The values first: a page made when its way is chosen shows this
    // channel's values, never those the pane held before.
    FillChannelWays(pane, channel);
    pane.SetCommWay(channel.GetCommWay(FALSE), FALSE);
    pane.SetCommWay(channel.GetCommWay(TRUE), TRUE);
    // Comes after both SetCommWay calls, since choosing a way can make new pages.
    pane.ResetToFirstTab();
}
