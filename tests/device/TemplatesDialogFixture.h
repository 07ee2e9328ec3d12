// The Templates dialog as the document's command opens it, on a block of a
// device of a channel of a given way, and the tab chosen as a click
// chooses it.
//
//   Select(WAY_TCPIP, { { "IOAddrSyntax", "S7-IEC" } });
//   RunTemplates(IDOK, [](CTemplatesDlg& dialog) { SelectTab(dialog, 1); });
#pragma once
#include <functional>
#include "PaneFixture.h"
#include "RegistryOpenScript.h"
#include "objects/TemplatesDlg.h"
#include "resource.h"

// The tab chosen as a click on it chooses it.
inline void SelectTab(CTemplatesDlg& dialog, int nTab)
{
    dialog.m_tabCtrl.SetCurSel(nTab);
    NMHDR header = { dialog.m_tabCtrl.m_hWnd, IDC_TEMPLATES_TAB, static_cast<UINT>(TCN_SELCHANGE) };
    dialog.SendMessage(WM_NOTIFY, IDC_TEMPLATES_TAB, reinterpret_cast<LPARAM>(&header));
}

class TemplatesDialog : public PaneFixture {
protected:
    RegistryOpenScript opens;

    CChannelObj& ChannelTemplate() { return *Doc().m_pChannelTemplate; }
    CDeviceObj& DeviceTemplate() { return *Doc().m_pDeviceTemplate; }
    CDataBlockObj& BlockTemplate() { return *Doc().m_pDataBlockTemplate; }

    // A block on a device on a channel of the way, selected and loaded as
    // the tree leaves them; then the templates as the store gives them.
    void Select(int nWay, const Props& channel = {}, const Props& block = {})
    {
        long nChannel = Channel(nWay, channel);
        long nDevice = Device(nChannel);
        long nBlock = Block(nDevice, block);
        Doc().m_pCurChannel->SetId(nChannel);
        Doc().m_pCurDevice->SetId(nDevice);
        Doc().m_pCurDataBlock->SetId(nBlock);
        ASSERT_TRUE(Doc().m_pCurChannel->Load());
        ASSERT_TRUE(Doc().m_pCurDevice->Load());
        ASSERT_TRUE(Doc().m_pCurDataBlock->Load());
        ReadTemplates();
        fake.ClearCalls();
    }

    // The Templates command; the action works the open dialog, which then
    // ends by its button nButton.
    void RunTemplates(UINT nButton, std::function<void(CTemplatesDlg&)> action = nullptr)
    {
        dialogs.OnOpen(IDD_TEMPLATES, IDABORT, [this, nButton, action](CDialog& dialog) {
            CTemplatesDlg& templates = static_cast<CTemplatesDlg&>(dialog);
            EXPECT_EQ(Doc().m_bLocalEdit, 1);
            if (action)
                action(templates);
            Press(templates, nButton);
            EXPECT_FALSE(templates.ContinueModal());
            EXPECT_EQ(templates.m_pChannelForm, nullptr);
        });
        Command(ID_TEMPLATES);
        EXPECT_EQ(Doc().m_bLocalEdit, 0);
    }
};
