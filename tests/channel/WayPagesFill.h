// Pushes the pane's values of the serial and bus-parameter ways into their
// pages through the pane's setters, primary then backup, the way the form
// view fills the pane after a channel's load: every page shows its values
// and checks them.
#pragma once
#include "ChannelCfgDlg.h"

inline void PushSerialAndBusValues(CChannelCfgDlg& pane)
{
    using C = CChannelCfgDlg;
    using Setter = void (C::*)(int, BOOL);
    struct Pushed {
        Setter pfnSet;
        int C::* pPrimary;
        int C::* pBackup;
    };
    static const Pushed kPushed[] = {
        { &C::SetPortPPI, &C::m_nPortPPI, &C::m_nBupPortPPI },
        { &C::SetBaudPPI, &C::m_nBaudPPI, &C::m_nBupBaudPPI },
        { &C::SetTmoPPI, &C::m_nTmoPPI, &C::m_nBupTmoPPI },
        { &C::SetSMTypePPI, &C::m_nSMTypePPI, &C::m_nBupSMTypePPI },
        { &C::SetSMDBPPI, &C::m_nSMDBPPI, &C::m_nBupSMDBPPI },
        { &C::SetSMBasePPI, &C::m_nSMBasePPI, &C::m_nBupSMBasePPI },
        { &C::SetSMLenPPI, &C::m_nSMLenPPI, &C::m_nBupSMLenPPI },
        { &C::SetVSTypePPI, &C::m_nVSTypePPI, &C::m_nBupVSTypePPI },
        { &C::SetVSDBPPI, &C::m_nVSDBPPI, &C::m_nBupVSDBPPI },
        { &C::SetVSBasePPI, &C::m_nVSBasePPI, &C::m_nBupVSBasePPI },
        { &C::SetVSLenPPI, &C::m_nVSLenPPI, &C::m_nBupVSLenPPI },
        { &C::SetPortMPISer, &C::m_nPortMPISer, &C::m_nBupPortMPISer },
        { &C::SetMinBaudMPISer, &C::m_nMinBaudMPISer, &C::m_nBupMinBaudMPISer },
        { &C::SetMaxBaudMPISer, &C::m_nMaxBaudMPISer, &C::m_nBupMaxBaudMPISer },
        { &C::SetOwnAddrMPISer, &C::m_nOwnAddrMPISer, &C::m_nBupOwnAddrMPISer },
        { &C::SetTmoMPISer, &C::m_nTmoMPISer, &C::m_nBupTmoMPISer },
        { &C::SetOnlyMstMPISer, &C::m_nOnlyMstMPISer, &C::m_nBupOnlyMstMPISer },
        { &C::SetMPIBaudMPISer, &C::m_nMPIBaudMPISer, &C::m_nBupMPIBaudMPISer },
        { &C::SetHSAMPISer, &C::m_nHSAMPISer, &C::m_nBupHSAMPISer },
        { &C::SetBoardMPICif, &C::m_nBoardMPICif, &C::m_nBupBoardMPICif },
        { &C::SetOwnAddrMPICif, &C::m_nOwnAddrMPICif, &C::m_nBupOwnAddrMPICif },
        { &C::SetTmoMPICif, &C::m_nTmoMPICif, &C::m_nBupTmoMPICif },
        { &C::SetOnlyMstMPICif, &C::m_nOnlyMstMPICif, &C::m_nBupOnlyMstMPICif },
        { &C::SetMPIBaudMPICif, &C::m_nMPIBaudMPICif, &C::m_nBupMPIBaudMPICif },
        { &C::SetHSAMPICif, &C::m_nHSAMPICif, &C::m_nBupHSAMPICif },
        { &C::SetConnTypeMPICifNum, &C::m_nConnTypeMPICifNum, &C::m_nBupConnTypeMPICifNum },
        { &C::SetProfileMPICifNum, &C::m_nProfileMPICifNum, &C::m_nBupProfileMPICifNum },
        { &C::SetPPINLOwnAddr, &C::m_nPPINLOwnAddr, &C::m_nPPINLOwnAddrBup },
        { &C::SetPPINLSlotTime, &C::m_nPPINLSlotTime, &C::m_nPPINLSlotTimeBup },
        { &C::SetPPINLBaudRate, &C::m_nPPINLBaudRate, &C::m_nPPINLBaudRateBup },
        { &C::SetPPINLHSA, &C::m_nPPINLHSA, &C::m_nPPINLHSABup },
        { &C::SetPPINLStatDlyMin, &C::m_nPPINLStatDlyMin, &C::m_nPPINLStatDlyMinBup },
        { &C::SetPPINLStatDlyMax, &C::m_nPPINLStatDlyMax, &C::m_nPPINLStatDlyMaxBup },
        { &C::SetPPINLQuietTime, &C::m_nPPINLQuietTime, &C::m_nPPINLQuietTimeBup },
        { &C::SetPPINLSetupTime, &C::m_nPPINLSetupTime, &C::m_nPPINLSetupTimeBup },
        { &C::SetPPINLTRTime, &C::m_nPPINLTRTime, &C::m_nPPINLTRTimeBup },
        { &C::SetPPINLGap, &C::m_nPPINLGap, &C::m_nPPINLGapBup },
        { &C::SetPPINLRetries, &C::m_nPPINLRetries, &C::m_nPPINLRetriesBup },
    };
    for (const Pushed& pushed : kPushed)
        (pane.*pushed.pfnSet)(pane.*pushed.pPrimary, FALSE);
    for (const Pushed& pushed : kPushed)
        (pane.*pushed.pfnSet)(pane.*pushed.pBackup, TRUE);
}
