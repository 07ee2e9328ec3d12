#include "DataBlockCfgDlg.h"

CDataBlockCfgDlg::CDataBlockCfgDlg(CWnd* pParent)
    : CDialog(IDD, pParent),
      m_bEnable(1),
      m_nMemArea(-1),
      m_nDataType(-1),
      m_nByteOrder(0),
      m_strAccessTime("Disabled"),
      m_nBlockWriteMode(-1),
      m_bDisableOutputs(0),
      m_bLatchData(0),
      m_bDisableCommAlarms(0),
      m_pDoc(nullptr)
{
}

int CDataBlockCfgDlg::MemAreaCodeToIndex(int nCode)
{
    return -1;
}

void CDataBlockCfgDlg::FillMemAreaCombo()
{
}

void CDataBlockCfgDlg::SetLog2File(int nMask)
{
}

void CDataBlockCfgDlg::SetUnsolicited(BOOL bOn)
{
}

void CDataBlockCfgDlg::SetOptimized(BOOL bOn)
{
}

void CDataBlockCfgDlg::FillReadBackCombo(CString strBlockName)
{
}
