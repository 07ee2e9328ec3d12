// Pushes the pane's values of the serial and bus-parameter ways into their
// pages through the pane's setters, primary then backup, the way the form
// view fills the pane after a channel's load: every page shows its values
// and checks them.
#pragma once
#include "channel/ChannelCfgDlg.h"

// Hands the pane its own serial and bus-parameter values back through SetParam, so that they take
// the path of a pushed value. A table couples each slot with the pane's primary and backup member,
// and two passes over it make the calls, the first with FALSE for the primary values and the
// second with TRUE for the backup ones. The pane's members must already hold the channel's values,
// since they are the only source of what is pushed.
inline void PushSerialAndBusValues(CChannelCfgDlg& pane)
{
    using C = CChannelCfgDlg;
    // Pointers to members name a field without a pane, so one table serves whichever pane is
    // passed in. The compiler checks only that both are int members of the pane; a row that pairs
    // a slot with another slot's member still compiles and pushes the wrong value.
    struct Pushed {
        ChannelSlot slot;
        int C::* pPrimary;
        int C::* pBackup;
    };
    // The order of the rows is the order of the calls within each pass.
    static const Pushed kPushed[] = {
        { ChannelSlot::PortPPI, &C::m_nPortPPI, &C::m_nBupPortPPI },
        { ChannelSlot::BaudPPI, &C::m_nBaudPPI, &C::m_nBupBaudPPI },
        { ChannelSlot::TmoPPI, &C::m_nTmoPPI, &C::m_nBupTmoPPI },
        { ChannelSlot::SMTypePPI, &C::m_nSMTypePPI, &C::m_nBupSMTypePPI },
        { ChannelSlot::SMDBPPI, &C::m_nSMDBPPI, &C::m_nBupSMDBPPI },
        { ChannelSlot::SMBasePPI, &C::m_nSMBasePPI, &C::m_nBupSMBasePPI },
        { ChannelSlot::SMLenPPI, &C::m_nSMLenPPI, &C::m_nBupSMLenPPI },
        { ChannelSlot::VSTypePPI, &C::m_nVSTypePPI, &C::m_nBupVSTypePPI },
        { ChannelSlot::VSDBPPI, &C::m_nVSDBPPI, &C::m_nBupVSDBPPI },
        { ChannelSlot::VSBasePPI, &C::m_nVSBasePPI, &C::m_nBupVSBasePPI },
        { ChannelSlot::VSLenPPI, &C::m_nVSLenPPI, &C::m_nBupVSLenPPI },
        { ChannelSlot::PortMPISer, &C::m_nPortMPISer, &C::m_nBupPortMPISer },
        { ChannelSlot::MinBaudMPISer, &C::m_nMinBaudMPISer, &C::m_nBupMinBaudMPISer },
        { ChannelSlot::MaxBaudMPISer, &C::m_nMaxBaudMPISer, &C::m_nBupMaxBaudMPISer },
        { ChannelSlot::OwnAddrMPISer, &C::m_nOwnAddrMPISer, &C::m_nBupOwnAddrMPISer },
        { ChannelSlot::TmoMPISer, &C::m_nTmoMPISer, &C::m_nBupTmoMPISer },
        { ChannelSlot::OnlyMstMPISer, &C::m_nOnlyMstMPISer, &C::m_nBupOnlyMstMPISer },
        { ChannelSlot::MPIBaudMPISer, &C::m_nMPIBaudMPISer, &C::m_nBupMPIBaudMPISer },
        { ChannelSlot::HSAMPISer, &C::m_nHSAMPISer, &C::m_nBupHSAMPISer },
        { ChannelSlot::BoardMPICif, &C::m_nBoardMPICif, &C::m_nBupBoardMPICif },
        { ChannelSlot::OwnAddrMPICif, &C::m_nOwnAddrMPICif, &C::m_nBupOwnAddrMPICif },
        { ChannelSlot::TmoMPICif, &C::m_nTmoMPICif, &C::m_nBupTmoMPICif },
        { ChannelSlot::OnlyMstMPICif, &C::m_nOnlyMstMPICif, &C::m_nBupOnlyMstMPICif },
        { ChannelSlot::MPIBaudMPICif, &C::m_nMPIBaudMPICif, &C::m_nBupMPIBaudMPICif },
        { ChannelSlot::HSAMPICif, &C::m_nHSAMPICif, &C::m_nBupHSAMPICif },
        { ChannelSlot::ConnTypeMPICifNum, &C::m_nConnTypeMPICifNum, &C::m_nBupConnTypeMPICifNum },
        { ChannelSlot::ProfileMPICifNum, &C::m_nProfileMPICifNum, &C::m_nBupProfileMPICifNum },
        { ChannelSlot::PPINLOwnAddr, &C::m_nPPINLOwnAddr, &C::m_nPPINLOwnAddrBup },
        { ChannelSlot::PPINLSlotTime, &C::m_nPPINLSlotTime, &C::m_nPPINLSlotTimeBup },
        { ChannelSlot::PPINLBaudRate, &C::m_nPPINLBaudRate, &C::m_nPPINLBaudRateBup },
        { ChannelSlot::PPINLHSA, &C::m_nPPINLHSA, &C::m_nPPINLHSABup },
        { ChannelSlot::PPINLStatDlyMin, &C::m_nPPINLStatDlyMin, &C::m_nPPINLStatDlyMinBup },
        { ChannelSlot::PPINLStatDlyMax, &C::m_nPPINLStatDlyMax, &C::m_nPPINLStatDlyMaxBup },
        { ChannelSlot::PPINLQuietTime, &C::m_nPPINLQuietTime, &C::m_nPPINLQuietTimeBup },
        { ChannelSlot::PPINLSetupTime, &C::m_nPPINLSetupTime, &C::m_nPPINLSetupTimeBup },
        { ChannelSlot::PPINLTRTime, &C::m_nPPINLTRTime, &C::m_nPPINLTRTimeBup },
        { ChannelSlot::PPINLGap, &C::m_nPPINLGap, &C::m_nPPINLGapBup },
        { ChannelSlot::PPINLRetries, &C::m_nPPINLRetries, &C::m_nPPINLRetriesBup },
    };
    // Each member is read just before its own call, so a change that an earlier SetParam made to
    // it is pushed too. The first row becomes SetParam(PortPPI, m_nPortPPI, FALSE).
    for (const Pushed& pushed : kPushed)
        pane.SetParam(pushed.slot, pane.*pushed.pPrimary, FALSE);
    // The slots are the same as in the first pass; TRUE alone marks the value as the backup's, as
    // in SetParam(PortPPI, m_nBupPortPPI, TRUE).
    for (const Pushed& pushed : kPushed)
        pane.SetParam(pushed.slot, pane.*pushed.pBackup, TRUE);
}
