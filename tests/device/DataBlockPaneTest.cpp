// The data-block pane against the fake server, filled as the form view
// fills it: the writes and their value types, the disabled rule, the log
// mask, the Transfer DB range, the FMS/CIF area, unsolicited blocks; the
// memory areas and data types by way, protocol, FDL and syntax; the
// read-back list; one pane reused from block to block.
#include <gtest/gtest.h>
#include <memory>
#include "model/ChannelObj.h"
#include "device/DataBlockCfgDlg.h"
#include "model/DataBlockObj.h"
#include "model/DeviceObj.h"
#include "DriverErrors.h"
#include "device/DataBlockPaneFill.h"
#include "core/HtmlHelp.h"
#include "KeyInput.h"
#include "LabelFit.h"
#include "runtime/MonitorDlg.h"
#include "PaneFixture.h"
#include "PaneHost.h"
#include "resource.h"

namespace {


// The syntax is a property of the channel, so these lists go in as the channel argument of Show.
// The same area code can sit on another row, or on none, under another syntax, so a row number in
// a test holds just for the syntax shown there.
const Props kIec = { { "IOAddrSyntax", "S7-IEC" } };
const Props kGerman = { { "IOAddrSyntax", "S7-German" } };
const Props kQlm = { { "IOAddrSyntax", "V1.X" } };

// The base list comes by value, so the shared constants stay as they are. The extra pairs are
// appended, not merged: a name present in both lists would stand twice, the base's pair first.
Props With(Props props, const Props& more)
{
    props.insert(props.end(), more.begin(), more.end());
    return props;
}

} // namespace

// A plain TEST without the fixture: the pane has no window and no server here, so the values can
// come from the constructor alone.
TEST(DataBlockPaneMembers, StartDefinedBeforeAnyFill)
{
    CDataBlockCfgDlg pane;
    EXPECT_EQ(pane.m_pDoc, nullptr);
    EXPECT_EQ(pane.m_bEnable, 1);
    EXPECT_EQ(pane.m_strAccessTime, "Disabled");
    // -1 means no row. 0 would already claim the first row, which is the data block in the
    // standard lists.
    EXPECT_EQ(pane.m_nMemArea, -1);
    EXPECT_EQ(pane.m_nByteOrder, 0);
    EXPECT_EQ(pane.GetOptionFlags(), 0);
    // The properties are reached by their place in m_props. These two checks pin places 20 and 22,
    // so an entry inserted before them shows up here rather than as a value written under the
    // wrong name.
    EXPECT_EQ(pane.m_props[20].m_strName, "UnsolNum");
    EXPECT_EQ(pane.m_props[22].m_strName, "ReadAfterWriteBlock");
}

// Texts go as BSTRs; the flags and lists as shorts, the byte order as a
// long, "Allow unsolicited" as VT_BOOL 1.
TEST_F(BlockPane, EachFieldWritesItsPropertyInItsType)
{
    struct Case {
        const char* name;
        int nWay;
        Props device;
        // A plain function pointer, so the lambdas below can capture nothing and must do
        // everything through the window passed in.
        void (*act)(CWnd&);
        Writes writes;
        // Last, so that a case may leave it out and get an empty list. The Transfer DB case fills
        // it: on TCP/IP the field is shown for area 14, and type 4 is already the one that area
        // forces.
        Props block;
    };
    // The write mode and the byte order send the chosen row as it is: row 3 gives "3", row 1 gives
    // "1". The memory area is translated: row 5 of the IEC list is area code 4, the timer, which
    // forces WORD, so the one choice gives two writes, "4" and then type "2".
    const Case cases[] = {
        { "name", WAY_TCPIP, {}, [](CWnd& p) { Type(p, IDC_DB_NAME, "Inputs1"); }, { { "Name", VT_BSTR, "Inputs1" } } },
        { "description", WAY_TCPIP, {}, [](CWnd& p) { Type(p, IDC_DB_DESCRIPTION, "Line 3"); },
          { { "Description", VT_BSTR, "Line 3" } } },
        { "start", WAY_TCPIP, {}, [](CWnd& p) { Type(p, IDC_DB_START_ADDRESS, "10.0"); },
          { { "StartAddress", VT_BSTR, "10.0" } } },
        { "length", WAY_TCPIP, {}, [](CWnd& p) { Type(p, IDC_DB_LENGTH, "20"); }, { { "Length", VT_BSTR, "20" } } },
        { "primary rate", WAY_TCPIP, {}, [](CWnd& p) { Type(p, IDC_DB_PRIMARY_RATE, "02"); },
          { { "PrimaryPollTime", VT_BSTR, "02" } } },
        { "secondary rate", WAY_TCPIP, {}, [](CWnd& p) { Type(p, IDC_DB_SECONDARY_RATE, "1:00"); },
          { { "SecondaryPollTime", VT_BSTR, "1:00" } } },
        { "phase", WAY_TCPIP, {}, [](CWnd& p) { Type(p, IDC_DB_PHASE, "01"); }, { { "Phase", VT_BSTR, "01" } } },
        { "access time", WAY_TCPIP, {}, [](CWnd& p) { Type(p, IDC_DB_ACCESS_TIME, "2:00"); },
          { { "AccessTime", VT_BSTR, "2:00" } } },
        { "deadband", WAY_TCPIP, {}, [](CWnd& p) { Type(p, IDC_DB_DEADBAND, "0.5"); }, { { "DeadBand", VT_BSTR, "0.5" } } },
        { "enable", WAY_TCPIP, {}, [](CWnd& p) { Click(p, IDC_DB_ENABLE, BST_UNCHECKED); },
          { { "EnabledNum", VT_I2, "0" } } },
        { "latch", WAY_TCPIP, {}, [](CWnd& p) { Click(p, IDC_DB_LATCH_DATA, BST_CHECKED); },
          { { "LatchDataNum", VT_I2, "1" } } },
        { "outputs", WAY_TCPIP, {}, [](CWnd& p) { Click(p, IDC_DB_DISABLE_OUTPUTS, BST_CHECKED); },
          { { "OutputDisabledNum", VT_I2, "1" } } },
        { "comm alarms", WAY_TCPIP, {}, [](CWnd& p) { Click(p, IDC_DB_DISABLE_COMM_ALARMS, BST_CHECKED); },
          { { "CommAlarmingNum", VT_I2, "1" } } },
        { "log reads", WAY_TCPIP, {}, [](CWnd& p) { Click(p, IDC_DB_LOG_READS, BST_CHECKED); },
          { { "Log2FileNum", VT_I2, "1" } } },
        { "write mode", WAY_TCPIP, {}, [](CWnd& p) { Choose(p, IDC_DB_BLOCK_WRITE_MODE, 3); },
          { { "BlockWriteModeNum", VT_I2, "3" } } },
        { "byte order", WAY_DP_CIFX, {}, [](CWnd& p) { Choose(p, IDC_DB_BYTE_ORDER, 1); },
          { { "ByteOrderNum", VT_I4, "1" } } },
        { "unsolicited", WAY_TCPIP, { { "ReadUnsolicited", "1" } },
          [](CWnd& p) { Click(p, IDC_DB_UNSOLICITED, BST_CHECKED); }, { { "UnsolNum", VT_BOOL, "1" } } },
        { "memory area", WAY_TCPIP, {}, [](CWnd& p) { Choose(p, IDC_DB_MEM_AREA, 5); },
          { { "MemArea", VT_I2, "4" }, { "DataTypeNum", VT_I2, "2" } } },
        { "transfer db", WAY_TCPIP, {}, [](CWnd& p) { Type(p, IDC_DB_TRANSFER_DB, "20"); },
          { { "TransferDB", VT_BSTR, "20" } }, { { "MemArea", "14" }, { "DataTypeNum", "4" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDataBlockCfgDlg& pane = Show(c.nWay, kIec, c.device, c.block);
        c.act(pane);
        // The whole list is compared, in order and with the variant types, so an additional write
        // fails the case as much as a missing one.
        EXPECT_EQ(Sets(), c.writes);
        // The log shows what was sent; this shows that the server's block really holds it
        // afterwards.
        for (const Write& write : c.writes)
            EXPECT_EQ(Value(m_nBlock, write.name), write.value) << write.name;
        // One reload per action, also for the memory area, which writes twice.
        EXPECT_EQ(ReadsAfterWrite(m_nBlock), 1) << "the block reloaded";
        // -1 means that the timeline has no such entry: an accepted value opens no message box.
        EXPECT_EQ(timeline.First("box"), -1);
    }
}

// "Ending Address:" shows the driver's end, which follows the elements and
// the type: 20 WORDs from DB 10.0 are 20 BYTEs once the IEC data block
// forced its type, and then the elements typed.
TEST_F(BlockPane, TheEndingAddressFollowsTheElementsAndTheForcedType)
{
    // The block is stored with type 2, WORD, which would end at byte 39 (20 times 2, less 1). With
    // the forced BYTE the 20 elements take bytes 0 to 19 of DB 10, hence "10.19".
    CDataBlockCfgDlg& pane =
        Show(WAY_TCPIP, kIec, {}, { { "StartAddress", "10.0" }, { "Length", "20" }, { "DataTypeNum", "2" } });
    EXPECT_EQ(Text(pane, IDC_DB_END_ADDRESS), "10.19");
    // No new fill is asked for here: writing the length is enough to refresh the end, and 30 BYTEs
    // from 0 end at byte 29.
    Type(pane, IDC_DB_LENGTH, "30");
    EXPECT_EQ(Text(pane, IDC_DB_END_ADDRESS), "10.29");
}

// Leaving a field, clicking a box into the state it has or choosing the row already selected must
// not reach the server.
TEST_F(BlockPane, LeftUnchangedNothingIsSent)
{
    CDataBlockCfgDlg& pane = Show(WAY_TCPIP, kIec);
    for (UINT nCtrl : { IDC_DB_NAME, IDC_DB_DESCRIPTION, IDC_DB_START_ADDRESS, IDC_DB_LENGTH, IDC_DB_TRANSFER_DB,
                        IDC_DB_PRIMARY_RATE, IDC_DB_SECONDARY_RATE, IDC_DB_PHASE, IDC_DB_ACCESS_TIME, IDC_DB_DEADBAND })
        Leave(pane, nCtrl);
    // A new block is shown enabled, not latched and with row 0 in both lists, so these four
    // actions ask for the state that is already there.
    Click(pane, IDC_DB_ENABLE, BST_CHECKED);
    Click(pane, IDC_DB_LATCH_DATA, BST_UNCHECKED);
    Choose(pane, IDC_DB_MEM_AREA, 0);
    Choose(pane, IDC_DB_BLOCK_WRITE_MODE, 0);
    // All calls are looked at, not just the writes: without a change there is no reload either.
    EXPECT_TRUE(fake.Calls().empty());
}

// A refused value: the driver's text, the old value back, the focus on the
// field, the block reloaded.
TEST_F(BlockPane, RefusedFieldsComeBackWithTheFocus)
{
    struct Case { UINT nCtrl; const char* pszInput; };
    // Each input differs from the text the fresh block shows. An equal text would send nothing,
    // and the armed failure would wait for some later write.
    const Case cases[] = { { IDC_DB_NAME, "Flags1" }, { IDC_DB_LENGTH, "30" }, { IDC_DB_DEADBAND, "2" },
                           { IDC_DB_PHASE, "02" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszInput);
        CDataBlockCfgDlg& pane = Show(WAY_TCPIP, kIec);
        std::string old = Text(pane, c.nCtrl);
        // Armed after Show, since a fill can itself write a forced data type and would then use up
        // the failure. It hits a single call, so the reload that follows works normally.
        fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
        // The box opens inside the Type call, so its answer has to be queued before.
        boxes.Answer(IDOK);
        Type(pane, c.nCtrl, c.pszInput);
        EXPECT_EQ(boxes.Texts().back(), DriverText(KVB_E_INVALID_VALUE));
        EXPECT_EQ(Text(pane, c.nCtrl), old);
        EXPECT_TRUE(HasFocus(pane.GetDlgItem(c.nCtrl)->m_hWnd));
        // The refusal is followed by a reload too, so the pane ends up with the server's values
        // and not with a guess of its own.
        EXPECT_EQ(ReadsAfterWrite(m_nBlock), 1);
    }
    CDataBlockCfgDlg& pane = Show(WAY_TCPIP, kIec);
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Choose(pane, IDC_DB_BLOCK_WRITE_MODE, 2);
    EXPECT_EQ(Selected(pane, IDC_DB_BLOCK_WRITE_MODE), "Disabled");
    // A combo box with an edit part gives the focus to that child window, so the combo itself or a
    // child of it will do.
    EXPECT_TRUE(HasFocus(pane.GetDlgItem(IDC_DB_BLOCK_WRITE_MODE)->m_hWnd) ||
                GetParent(GetFocus()) == pane.GetDlgItem(IDC_DB_BLOCK_WRITE_MODE)->m_hWnd);
}

// "d" and "disabled" in any case send an empty rate and show "Disabled";
// "Dis" goes as it is.
TEST_F(BlockPane, DisabledRuleOfTheRatesAndTheAccessTime)
{
    // pszSent is the text the server must receive. An empty one also marks the cases in which the
    // field has to show "Disabled" afterwards.
    struct Case { UINT nCtrl; const char* pszProperty; const char* pszInput; const char* pszSent; };
    const Case cases[] = {
        { IDC_DB_PRIMARY_RATE, "PrimaryPollTime", "D", "" },
        { IDC_DB_PRIMARY_RATE, "PrimaryPollTime", "d", "" },
        { IDC_DB_PRIMARY_RATE, "PrimaryPollTime", "DISABLED", "" },
        { IDC_DB_SECONDARY_RATE, "SecondaryPollTime", "disabled", "" },
        { IDC_DB_ACCESS_TIME, "AccessTime", "DiSaBlEd", "" },
        { IDC_DB_PRIMARY_RATE, "PrimaryPollTime", "Dis", "Dis" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszInput);
        CDataBlockCfgDlg& pane = Show(WAY_TCPIP, kIec);
        // "Dis" is sent as a time, and an answer for a message box is queued for it although no
        // failure is armed. The empty rates are accepted and get no answer.
        if (*c.pszSent)
            boxes.Answer(IDOK);
        Type(pane, c.nCtrl, c.pszInput);
        // The word "Disabled" is for display; what the server gets for it is the empty text.
        EXPECT_EQ(Sets(), (Writes{ { c.pszProperty, VT_BSTR, c.pszSent } }));
        if (!*c.pszSent) {
            EXPECT_EQ(Text(pane, c.nCtrl), "Disabled");
        }
    }
    // Refused: the kept text; kept locally: "Disabled".
    CDataBlockCfgDlg& pane = Show(WAY_TCPIP, kIec);
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    // The refused field goes back to "01", the rate of the fresh block. "Disabled" would be wrong
    // here, because the server still polls at the old rate.
    Type(pane, IDC_DB_PRIMARY_RATE, "d");
    EXPECT_EQ(Text(pane, IDC_DB_PRIMARY_RATE), "01");
    // From here on the document is in local edit: the pane keeps the change in its members instead
    // of writing it, and the "Disabled" text has to come about without the server.
    Doc().m_bLocalEdit = 1;
    Type(pane, IDC_DB_ACCESS_TIME, "d");
    EXPECT_EQ(Text(pane, IDC_DB_ACCESS_TIME), "Disabled");
    EXPECT_EQ(pane.m_strAccessTime, "Disabled");
}

// Both log boxes share one property, a mask with 1 for reads and 2 for writes. Each click sends
// the whole mask, so it must carry the other box's bit along.
TEST_F(BlockPane, LogMaskOfReadsAndWrites)
{
    CDataBlockCfgDlg& pane = Show(WAY_TCPIP, kIec, {}, { { "Log2FileNum", "2" } });
    EXPECT_TRUE(Checked(pane, IDC_DB_LOG_WRITES));
    EXPECT_FALSE(Checked(pane, IDC_DB_LOG_READS));
    // The block starts with 2. Checking the reads adds 1 and sends 3; unchecking the writes takes
    // 2 away and sends 1.
    Click(pane, IDC_DB_LOG_READS, BST_CHECKED);
    Click(pane, IDC_DB_LOG_WRITES, BST_UNCHECKED);
    EXPECT_EQ(Sets(), (Writes{ { "Log2FileNum", VT_I2, "3" }, { "Log2FileNum", VT_I2, "1" } }));
    EXPECT_EQ(pane.GetOptionFlags(), 1);

    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Click(pane, IDC_DB_LOG_WRITES, BST_CHECKED);
    // These check boxes report a refusal with a text of their own, unlike the enable box and the
    // edit fields, which show the driver's text.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{ "Error setting log file check box" }));
    EXPECT_FALSE(Checked(pane, IDC_DB_LOG_WRITES));
    // The mask has to go back together with the check box. If it stayed at 3, the next click on
    // the reads would send 2 and switch on the writes the server had refused.
    EXPECT_EQ(pane.GetOptionFlags(), 1) << "the mask kept";
    EXPECT_TRUE(HasFocus(pane.GetDlgItem(IDC_DB_LOG_WRITES)->m_hWnd));

    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Click(pane, IDC_DB_DISABLE_COMM_ALARMS, BST_CHECKED);
    EXPECT_EQ(boxes.Texts().back(), "Error setting Comm Alarm Disable check box");
    EXPECT_FALSE(Checked(pane, IDC_DB_DISABLE_COMM_ALARMS));
}

TEST_F(BlockPane, TransferDbOutOfRangeShowsTheRange)
{
    // Area 14, Digital Signals, is what brings up the Transfer DB on TCP/IP.
    CDataBlockCfgDlg& pane = Show(WAY_TCPIP, kIec, {}, { { "MemArea", "14" } });
    // An ASSERT, because typing into a hidden field would make the checks below meaningless.
    ASSERT_TRUE(Shown(pane, IDC_DB_TRANSFER_DB));
    boxes.Answer(IDOK);
    // 70000 lies above 65535. The box must name the allowed range instead of giving a general
    // error text, and no failure is armed for it.
    Type(pane, IDC_DB_TRANSFER_DB, "70000");
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{ "The transfer data block must lie between 1 and 65535." }));
    // The block was created without a TransferDB, so the old value that comes back is the empty
    // text.
    EXPECT_EQ(Text(pane, IDC_DB_TRANSFER_DB), "");
    EXPECT_TRUE(HasFocus(pane.GetDlgItem(IDC_DB_TRANSFER_DB)->m_hWnd));
}

// On FMS/CIF every new start address goes after the memory area 11, also
// when the block has it already; a refused area does not stop it.
TEST_F(BlockPane, FmsCifWritesTheAreaBeforeTheStartAddress)
{
    CDataBlockCfgDlg& pane = Show(WAY_FMS_CIF, kIec);
    Type(pane, IDC_DB_START_ADDRESS, "20");
    Type(pane, IDC_DB_START_ADDRESS, "30");
    EXPECT_EQ(Sets(), (Writes{ { "MemArea", VT_I2, "11" }, { "StartAddress", VT_BSTR, "20" },
                               { "MemArea", VT_I2, "11" }, { "StartAddress", VT_BSTR, "30" } }));

    fake.ClearCalls();
    // The failure hits the first write of the pair, the area. The start address is the second
    // write and goes through, which is why one box appears and the server holds "40".
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Type(pane, IDC_DB_START_ADDRESS, "40");
    EXPECT_EQ(Sets(), (Writes{ { "MemArea", VT_I2, "11" }, { "StartAddress", VT_BSTR, "40" } }));
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(Value(m_nBlock, "StartAddress"), "40");

    // The counterpart: on TCP/IP the area belongs to the user, so a start address is written alone
    // and does not touch it.
    CDataBlockCfgDlg& tcp = Show(WAY_TCPIP, kIec);
    Type(tcp, IDC_DB_START_ADDRESS, "20");
    EXPECT_EQ(Sets(), (Writes{ { "StartAddress", VT_BSTR, "20" } }));
}

// "Allow unsolicited" is offered when the device reads unsolicited; an
// unsolicited block has no secondary rate, phase or access time.
TEST_F(BlockPane, UnsolicitedBlocks)
{
    CDataBlockCfgDlg& pane = Show(WAY_TCPIP, kIec);
    EXPECT_FALSE(Enabled(pane, IDC_DB_UNSOLICITED));
    // The result can be dropped: Show fills the same pane again, so the reference from the first
    // call stays valid.
    Show(WAY_TCPIP, kIec, { { "ReadUnsolicited", "1" } });
    EXPECT_TRUE(Enabled(pane, IDC_DB_UNSOLICITED));
    Click(pane, IDC_DB_UNSOLICITED, BST_CHECKED);
    for (UINT nCtrl : { IDC_DB_SECONDARY_RATE, IDC_DB_PHASE, IDC_DB_ACCESS_TIME })
        EXPECT_FALSE(Enabled(pane, nCtrl)) << nCtrl;
    // The primary rate stays open for an unsolicited block; the lock covers just the three fields
    // above.
    EXPECT_TRUE(Enabled(pane, IDC_DB_PRIMARY_RATE));

    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    // The refused click puts the check mark back, and the three fields must follow the mark that
    // is restored, not the one that was clicked.
    Click(pane, IDC_DB_UNSOLICITED, BST_UNCHECKED);
    EXPECT_TRUE(Checked(pane, IDC_DB_UNSOLICITED));
    EXPECT_FALSE(Enabled(pane, IDC_DB_PHASE)) << "a refused click leaves them";

    // The armed failure was used up by the click before, so the same click is accepted now and
    // unlocks the fields.
    Click(pane, IDC_DB_UNSOLICITED, BST_UNCHECKED);
    for (UINT nCtrl : { IDC_DB_SECONDARY_RATE, IDC_DB_PHASE, IDC_DB_ACCESS_TIME })
        EXPECT_TRUE(Enabled(pane, nCtrl)) << nCtrl;
}

// The view reuses one pane: every fill decides "Allow unsolicited" and its
// rates afresh from the block shown.
TEST_F(BlockPane, EachFillDecidesUnsolicitedAfresh)
{
    const Props reads = { { "ReadUnsolicited", "1" } };
    // The fills build on one another. Each leaves a state that the next must undo: first the
    // hidden check box, then the locked rates.
    CDataBlockCfgDlg& pane = Show(WAY_TCPIP, kIec, reads, { { "MemArea", "14" } });
    EXPECT_FALSE(Shown(pane, IDC_DB_UNSOLICITED)) << "Digital Signals";
    Show(WAY_TCPIP, kIec, reads, { { "UnsolNum", "1" } });
    EXPECT_TRUE(Shown(pane, IDC_DB_UNSOLICITED));
    EXPECT_TRUE(Checked(pane, IDC_DB_UNSOLICITED));
    EXPECT_FALSE(Enabled(pane, IDC_DB_ACCESS_TIME));
    // This block has no UnsolNum, so the rates locked by the previous one must open again.
    Show(WAY_TCPIP, kIec, reads);
    EXPECT_TRUE(Enabled(pane, IDC_DB_ACCESS_TIME) && Enabled(pane, IDC_DB_PHASE) &&
                Enabled(pane, IDC_DB_SECONDARY_RATE));
    // The same area code 14 as in the first fill, but here it hides nothing: the way decides
    // together with the area.
    Show(WAY_DP_CIFX, kIec, reads, { { "MemArea", "14" } });
    EXPECT_TRUE(Shown(pane, IDC_DB_UNSOLICITED)) << "a byte-order way";
}

// The tree item follows what the server accepted. Its image pair is 11 and 12 for an enabled
// block, 13 and 14 for a disabled one.
TEST_F(BlockPane, EnableSetsTheTreeImagesAcceptedOrRefusedAndNotLocally)
{
    CDataBlockCfgDlg& pane = Show(WAY_TCPIP, kIec, {}, { { "Name", "Inputs1" } });
    // The item's text differs from the block's name on purpose: the click on the enable box has to
    // refresh the text as well as the images.
    HTREEITEM hItem = TreeItem("Old");
    // Show makes the block the current one, so the item can be attached only afterwards.
    Doc().m_pCurDataBlock->m_hItem = hItem;
    Click(pane, IDC_DB_ENABLE, BST_UNCHECKED);
    EXPECT_EQ(TreeImages(hItem), std::make_pair(13, 14));
    EXPECT_EQ(TreeText(hItem), "Inputs1");
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Click(pane, IDC_DB_ENABLE, BST_CHECKED);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{ DriverText(KVB_E_INVALID_VALUE) }));
    EXPECT_FALSE(Checked(pane, IDC_DB_ENABLE));
    // The block was disabled before the refused click, so the images stay at the disabled pair.
    // Images taken from the click would show an enabled block that the server does not have.
    EXPECT_EQ(TreeImages(hItem), std::make_pair(13, 14)) << "the pane's state after the refusal";
    Click(pane, IDC_DB_ENABLE, BST_CHECKED);
    EXPECT_EQ(TreeImages(hItem), std::make_pair(11, 12));

    Type(pane, IDC_DB_NAME, "Inputs2");
    EXPECT_EQ(TreeText(hItem), "Inputs2");

    fake.ClearCalls();
    // In local edit the tree keeps the last accepted state, enabled and "Inputs2", while the
    // pane's members already hold the new values. The two differ on purpose until the edit is
    // over.
    Doc().m_bLocalEdit = 1;
    Click(pane, IDC_DB_ENABLE, BST_UNCHECKED);
    Type(pane, IDC_DB_NAME, "Inputs3");
    EXPECT_TRUE(fake.Calls().empty());
    EXPECT_EQ(TreeImages(hItem), std::make_pair(11, 12));
    EXPECT_EQ(TreeText(hItem), "Inputs2");
    EXPECT_EQ(pane.m_bEnable, 0);
    EXPECT_EQ(pane.m_strName, "Inputs3");
}

// The memory areas by way, protocol, FDL flag and syntax: the entries, and
// the conversions of each set between area codes and list rows.
TEST_F(BlockPane, MemoryAreasAndTheirConversionsBySet)
{
    struct Case {
        const char* name;
        int nWay;
        Props channel;
        Props device;
        size_t nEntries;
        const char* pszFirst;
        const char* pszLast;
        // Codes and rows run in different orders: in the IEC list code 12 is row 4 and code 4 is
        // row 5. Passing one where the other is expected would silently pick another area.
        std::vector<std::pair<int, int>> codeRows;  // area code, list row (-1: none)
    };
    // The way alone does not settle the set: PC/CP needs the protocol number to tell S7-200 from
    // standard, and FMS/CIF needs the device's FDL flag. FDL and FMS then share code 11 and differ
    // in the text. PPI NetLink gets the S7-200 areas without any protocol number.
    const Case cases[] = {
        { "standard IEC", WAY_TCPIP, kIec, {}, 11, "Data block (DB)", "Digital Signals (DS)",
          { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 12, 4 }, { 4, 5 }, { 10, 9 }, { 14, 10 }, { 9, -1 } } },
        { "standard German", WAY_MPI_SER, kGerman, {}, 11, "Datenbaustein (DB)", "Digital-Signale (DS)",
          { { 3, 3 }, { 5, 6 } } },
        { "standard QLM", WAY_TCPIP, kQlm, {}, 9, "Datenbaustein (DB)", "AG-State (AS)", { { 7, 8 }, { 0, 0 } } },
        { "S7-200 PC/CP", WAY_PCCP, With(kIec, { { "PCCPProtocolNum", "1" } }), {}, 10, "Var. Memory (V)",
          "AG Cycle (AC)", { { 9, 0 }, { 8, 2 }, { 3, 4 }, { 2, 3 }, { 0, -1 } } },
        { "standard PC/CP", WAY_PCCP, With(kIec, { { "PCCPProtocolNum", "0" } }), {}, 11, "Data block (DB)",
          "Digital Signals (DS)", { { 0, 0 } } },
        { "S7-200 PPI NetLink", WAY_PPI_NETLINK, kIec, {}, 10, "Var. Memory (V)", "AG Cycle (AC)", { { 10, 9 } } },
        { "FDL", WAY_FMS_CIF, kIec, { { "ProfibusFDL", "1" } }, 1, "Data block (DB)", "Data block (DB)",
          { { 11, 0 }, { 0, -1 } } },
        { "FMS", WAY_FMS_CIF, kIec, {}, 1, "FMS Object (OB)", "FMS Object (OB)", { { 11, 0 } } },
        { "fieldbus", WAY_EC_CIFX, kGerman, {}, 2, "Eing\xE4ng (E)", "Ausg\xE4nge (A)",
          { { 3, 0 }, { 2, 1 }, { 0, -1 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDataBlockCfgDlg& pane = Show(c.nWay, c.channel, c.device);
        std::vector<std::string> rows = Rows(pane, IDC_DB_MEM_AREA);
        // An ASSERT, since front and back of an empty list are undefined. It ends the whole test,
        // so the cases after a wrong list are not run.
        ASSERT_EQ(rows.size(), c.nEntries);
        EXPECT_EQ(rows.front(), c.pszFirst);
        EXPECT_EQ(rows.back(), c.pszLast);
        for (const auto& codeRow : c.codeRows) {
            EXPECT_EQ(pane.MemAreaCodeToIndex(codeRow.first), codeRow.second) << codeRow.first;
            // A code without a row has no way back: -1 is no valid row for the conversion or for
            // the item data.
            if (codeRow.second < 0)
                continue;
            // MemAreaIndexToCode takes no argument and reads m_nMemArea, so the row is put into
            // the member directly. The combo's own selection is not moved.
            pane.m_nMemArea = codeRow.second;
            EXPECT_EQ(pane.MemAreaIndexToCode(), codeRow.first) << codeRow.second;
            // The list carries the code as item data too; it must agree with the conversion for
            // each row.
            EXPECT_EQ(static_cast<int>(pane.m_comboMemArea.GetItemData(codeRow.second)), codeRow.first);
        }
    }
}

TEST_F(BlockPane, TheGermanWordsAsTheUsersKnowThem)
{
    CDataBlockCfgDlg& pane = Show(WAY_MPI_SER, kGerman);
    std::vector<std::string> rows = Rows(pane, IDC_DB_MEM_AREA);
    // The entries are looked up by text, so their order is left open here. The escape \xE4 takes
    // in any hex digits that follow; "n" and "h" end it, but a word going on with "a" to "f" would
    // need a split literal.
    for (const char* pszRow : { "Eing\xE4ng (E)", "Ausg\xE4nge (A)", "Z\xE4hler (Z)", "AG-Zyklus (AZ)" })
        EXPECT_NE(std::find(rows.begin(), rows.end(), pszRow), rows.end()) << pszRow;
}

// A block whose area the syntax has no entry for shows no area.
TEST_F(BlockPane, AnAreaOutsideTheSyntaxShowsNone)
{
    // Both codes have a row in the IEC list, 9 and 10, but none in the shorter list of this
    // syntax. The pane must show no selection rather than fall back to row 0, the data block.
    for (const char* pszArea : { "10", "14" }) {
        CDataBlockCfgDlg& pane = Show(WAY_TCPIP, kQlm, {}, { { "MemArea", pszArea } });
        EXPECT_EQ(Selected(pane, IDC_DB_MEM_AREA), "(none)") << pszArea;
    }
}

// The data type that the area forces, and whether the user may choose.
TEST_F(BlockPane, TheAreaForcesTheDataType)
{
    struct Case {
        const char* name;
        int nWay;
        Props channel;
        Props device;
        Props block;
        std::string selected;
        bool bEnabled;
        std::vector<std::string> rows;
        // A null pointer means that the fill writes nothing, because the block's own type may
        // stay.
        const char* pszSent;  // the type sent by the fill: only one forced in place of the block's
    };
    // The compatibility syntax has no BIT, and FMS has type names of its own.
    const std::vector<std::string> all = { "BYTE", "WORD", "INT", "DWORD", "DINT", "REAL", "ASCII", "BIT" };
    const std::vector<std::string> qlm = { "BYTE", "WORD", "INT", "DWORD", "DINT", "REAL", "ASCII" };
    const std::vector<std::string> fms = { "Boolean", "Int 8", "UInt 8", "Int 16", "UInt 16", "Int 32", "UInt 32",
                                           "Float" };
    // In the first case the timer block is stored with type 3, REAL. The area allows WORD alone,
    // so the fill selects it, locks the list and writes "2". The QLM data block with the same type
    // 3 keeps REAL, stays open to the user and writes nothing. FDL leaves its list enabled
    // although it has a single entry.
    const Case cases[] = {
        { "IEC timer", WAY_TCPIP, kIec, {}, { { "MemArea", "4" }, { "DataTypeNum", "3" } }, "WORD", false, all, "2" },
        { "IEC flags", WAY_TCPIP, kIec, {}, { { "MemArea", "1" }, { "DataTypeNum", "3" } }, "BYTE", false, all, "10" },
        { "IEC DS", WAY_TCPIP, kIec, {}, { { "MemArea", "14" } }, "BIT", false, all, "4" },
        { "German counter", WAY_MPI_CIF, kGerman, {}, { { "MemArea", "5" }, { "DataTypeNum", "3" } }, "WORD", false,
          all, "2" },
        { "QLM AG info", WAY_TCPIP, kQlm, {}, { { "MemArea", "6" }, { "DataTypeNum", "7" } }, "WORD", false, qlm, "2" },
        { "QLM DB", WAY_TCPIP, kQlm, {}, { { "MemArea", "0" }, { "DataTypeNum", "3" } }, "REAL", true, qlm, nullptr },
        { "FMS", WAY_FMS_CIF, kIec, {}, { { "MemArea", "11" }, { "DataTypeNum", "7" } }, "Int 32", true, fms, nullptr },
        { "FDL", WAY_FMS_CIF, kIec, { { "ProfibusFDL", "1" } }, { { "MemArea", "11" }, { "DataTypeNum", "1" } },
          "Int 16", true, { "Int 16" }, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Selecting and filling are done separately here, with the log cleared in between, so that
        // the writes made by the fill itself can be checked. After Show the log is already empty.
        SelectNew(c.nWay, c.channel, c.device, c.block);
        fake.ClearCalls();
        Fill();
        CDataBlockCfgDlg& pane = Pane();
        EXPECT_EQ(Rows(pane, IDC_DB_DATA_TYPE), c.rows);
        EXPECT_EQ(Selected(pane, IDC_DB_DATA_TYPE), c.selected);
        EXPECT_EQ(Enabled(pane, IDC_DB_DATA_TYPE), c.bEnabled);
        EXPECT_EQ(Sets(), (c.pszSent ? Writes{ { "DataTypeNum", VT_I2, c.pszSent } } : Writes{}));
    }
}

TEST_F(BlockPane, ChoosingADataTypeSendsItsCode)
{
    // The compatibility syntax leaves the type of a data block to the user; under IEC the list
    // would be locked to BYTE.
    CDataBlockCfgDlg& pane = Show(WAY_TCPIP, kQlm);
    // Row 6 is ASCII, whose code is 0: the code is sent, not the row.
    Choose(pane, IDC_DB_DATA_TYPE, 6);
    EXPECT_EQ(Sets(), (Writes{ { "DataTypeNum", VT_I2, "0" } })) << "ASCII";
    fake.ClearCalls();
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Choose(pane, IDC_DB_DATA_TYPE, 2);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{ DriverText(KVB_E_INVALID_VALUE) }));
    // The list goes back to ASCII, the type accepted just before, and not to the one the block had
    // when it was filled.
    EXPECT_EQ(Selected(pane, IDC_DB_DATA_TYPE), "ASCII");
}

// A type the list has no entry for (a BIT block under the compatibility
// syntax, an unknown code) is not sent: there is nothing to send.
TEST_F(BlockPane, NoEntryNoDataTypeIsSent)
{
    // Code 4 is BIT, which this syntax does not list; code 11 has no entry in the list either.
    for (const char* pszType : { "4", "11" }) {
        SCOPED_TRACE(pszType);
        SelectNew(WAY_TCPIP, kQlm, {}, { { "MemArea", "0" }, { "DataTypeNum", pszType } });
        fake.ClearCalls();
        Fill();
        EXPECT_TRUE(Sets().empty());
        EXPECT_EQ(Selected(Pane(), IDC_DB_DATA_TYPE), "(none)");
        // Called directly as well: without a selected row it returns 0 and writes nothing.
        EXPECT_EQ(Pane().WriteDataType(), 0);
        // The stored type survives the fill and the direct call, so merely looking at such a block
        // does not change it.
        EXPECT_EQ(Value(m_nBlock, "DataTypeNum"), pszType);
    }
}

// Transfer DB or byte order under the one label, by way and area.
TEST_F(BlockPane, TransferDbOrByteOrderByWayAndArea)
{
    // A null label means that the label is hidden. As both fields share it, no case has both flags
    // set.
    struct Case { int nWay; const char* pszArea; const char* pszLabel; bool bTransferDb; bool bByteOrder; };
    const Case cases[] = {
        { WAY_TCPIP, "14", "Transfer DB", true, false },   { WAY_TCPIP, "0", nullptr, false, false },
        { WAY_MPI_SER, "14", "Transfer DB", true, false }, { WAY_FMS_CIF, "11", "Byte Order", false, true },
        { WAY_DP_CIFX, "3", "Byte Order", false, true },   { WAY_CC_CIFX, "2", "Byte Order", false, true },
        { WAY_DN_CIFX, "3", "Byte Order", false, true },   { WAY_EIP_CIFX, "3", "Byte Order", false, true },
        { WAY_PN_CIFX, "3", nullptr, false, false },       { WAY_EC_CIFX, "2", nullptr, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nWay) + " " + c.pszArea);
        CDataBlockCfgDlg& pane = Show(c.nWay, kIec, {}, { { "MemArea", c.pszArea } });
        EXPECT_EQ(Shown(pane, IDC_DB_TRANSFER_DB_LABEL), c.pszLabel != nullptr);
        // The text of a hidden label is left open.
        if (c.pszLabel) {
            EXPECT_EQ(Text(pane, IDC_DB_TRANSFER_DB_LABEL), c.pszLabel);
        }
        EXPECT_EQ(Shown(pane, IDC_DB_TRANSFER_DB), c.bTransferDb);
        EXPECT_EQ(Shown(pane, IDC_DB_BYTE_ORDER), c.bByteOrder);
    }
    // The last case hides the byte order, yet its list is filled. The order of the rows in both
    // lists matters, because the row number itself is sent: Intel as 1, "Manual Ext." as 3.
    EXPECT_EQ(Rows(Pane(), IDC_DB_BYTE_ORDER), (std::vector<std::string>{ "Motorola (HB,LB)", "Intel (LB,HB)" }));
    EXPECT_EQ(Rows(Pane(), IDC_DB_BLOCK_WRITE_MODE),
              (std::vector<std::string>{ "Disabled", "Auto", "Manual", "Manual Ext." }));
}

// Every set of areas under every syntax, as a fill shows it: each entry of
// each list and each label whole, the Transfer DB's and the byte order's
// label included.
TEST_F(BlockPane, EachWaysListsAndLabelsShowWholeUnderEverySyntax)
{
    // The channel part holds just what comes on top of the syntax, which the inner loop adds. The
    // areas are chosen so that the Transfer DB label, the byte order label and no label at all
    // each occur.
    struct Case { int nWay; Props channel; Props device; const char* pszArea; };
    const Case cases[] = {
        { WAY_TCPIP, {}, {}, "14" },
        { WAY_PCCP, { { "PCCPProtocolNum", "1" } }, {}, "9" },
        { WAY_FMS_CIF, {}, { { "ProfibusFDL", "1" } }, "11" },
        { WAY_FMS_CIF, {}, {}, "11" },
        { WAY_DP_CIFX, {}, {}, "3" },
        { WAY_PN_CIFX, {}, {}, "2" },
    };
    for (const Case& c : cases) {
        for (const Props& syntax : { kQlm, kGerman, kIec }) {
            // This takes the syntax from the first pair, so each of the three lists must keep
            // IOAddrSyntax at its head.
            SCOPED_TRACE(std::to_string(c.nWay) + " " + syntax[0].second);
            CDataBlockCfgDlg& pane = Show(c.nWay, With(syntax, c.channel), c.device, { { "MemArea", c.pszArea } });
            // ADD_FAILURE does not stop the test, so one run names all the texts that are cut off,
            // over all ways and syntaxes.
            for (const CutLabel& cut : CutLabels(pane.m_hWnd))
                ADD_FAILURE() << Describe(cut);
        }
    }
}

// Choosing Digital Signals on TCP/IP: the Transfer DB, no unsolicited, BIT
// locked; choosing back: the other way round. After a refused area, or
// locally, the data-type list stays.
TEST_F(BlockPane, ChangingTheAreaRebuildsTheTypesAndTheFields)
{
    CDataBlockCfgDlg& pane = Show(WAY_TCPIP, kIec);
    // Row 10 is area code 14, which forces BIT, code 4. The area is written first, and the type
    // follows from it.
    Choose(pane, IDC_DB_MEM_AREA, 10);
    EXPECT_EQ(Sets(), (Writes{ { "MemArea", VT_I2, "14" }, { "DataTypeNum", VT_I2, "4" } }));
    EXPECT_TRUE(Shown(pane, IDC_DB_TRANSFER_DB));
    EXPECT_EQ(Text(pane, IDC_DB_TRANSFER_DB_LABEL), "Transfer DB");
    EXPECT_FALSE(Shown(pane, IDC_DB_UNSOLICITED));
    EXPECT_EQ(Selected(pane, IDC_DB_DATA_TYPE), "BIT");
    EXPECT_FALSE(Enabled(pane, IDC_DB_DATA_TYPE));

    Choose(pane, IDC_DB_MEM_AREA, 5);
    EXPECT_FALSE(Shown(pane, IDC_DB_TRANSFER_DB));
    EXPECT_FALSE(Shown(pane, IDC_DB_TRANSFER_DB_LABEL));
    EXPECT_TRUE(Shown(pane, IDC_DB_UNSOLICITED));
    EXPECT_EQ(Selected(pane, IDC_DB_DATA_TYPE), "WORD");

    fake.ClearCalls();
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Choose(pane, IDC_DB_MEM_AREA, 10);
    // The refused area ends the sequence: no type is written, since it would belong to an area the
    // block does not have.
    EXPECT_EQ(Sets(), (Writes{ { "MemArea", VT_I2, "14" } }));
    EXPECT_EQ(Selected(pane, IDC_DB_MEM_AREA), "Timer (T)");
    EXPECT_EQ(Selected(pane, IDC_DB_DATA_TYPE), "WORD");

    Doc().m_bLocalEdit = 1;
    fake.ClearCalls();
    // Locally the fields do follow the new area, so the Transfer DB appears, while the data type
    // still reads WORD from the timer before it.
    Choose(pane, IDC_DB_MEM_AREA, 10);
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(Selected(pane, IDC_DB_DATA_TYPE), "WORD") << "locally the list stays";
    EXPECT_TRUE(Shown(pane, IDC_DB_TRANSFER_DB));
}

// The flag survives for area 0 on TCP/IP and MPI/CIF; elsewhere the pane clears it, even if the
// block has it set.
TEST_F(BlockPane, OptimizedForDataBlocksOnMpiCifAndTcpIp)
{
    struct Case { int nWay; const char* pszArea; bool bAllowed; };
    const Case cases[] = { { WAY_TCPIP, "0", true }, { WAY_MPI_CIF, "0", true }, { WAY_TCPIP, "1", false },
                           { WAY_MPI_SER, "0", false }, { WAY_PCCP, "0", false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nWay) + " " + c.pszArea);
        // Each block is stored with the flag set, so a 0 in the member can only come from the
        // fill.
        CDataBlockCfgDlg& pane = Show(c.nWay, kIec, {}, { { "MemArea", c.pszArea }, { "OptimizedNum", "1" } });
        EXPECT_EQ(Enabled(pane, IDC_DB_OPTIMIZED), c.bAllowed);
        EXPECT_EQ(pane.m_bOptimized, c.bAllowed ? 1 : 0);
        // The check box is hidden even where the flag is allowed, so the member and the enabled
        // state are what can be checked.
        EXPECT_FALSE(Shown(pane, IDC_DB_OPTIMIZED));
    }
    CDataBlockCfgDlg& pane = Show(WAY_TCPIP, kIec, {}, { { "OptimizedNum", "1" } });
    // The block starts as a data block on TCP/IP, where the flag may stand. Row 1 is code 1, the
    // flags area, which does not allow it.
    Choose(pane, IDC_DB_MEM_AREA, 1);
    EXPECT_EQ(pane.m_bOptimized, 0) << "another area clears it";
}

// The read-back list: an empty row, then the device's blocks in the
// driver's order; the stored name's row selected.
TEST_F(BlockPane, ReadBackListOfTheDevicesBlocks)
{
    // Built step by step, because the list needs several blocks under one device.
    long nChannel = Channel(WAY_TCPIP, kIec);
    long nDevice = Device(nChannel);
    long nFirst = Block(nDevice, { { "Name", "Inputs" } });
    Block(nDevice, { { "Name", "Outputs" } });
    // "Out" is the beginning of "Outputs", which stands before it in the list. A search by prefix,
    // as CB_FINDSTRING does, would stop at "Outputs" when asked for "Out", so names must be
    // matched whole.
    long nThird = Block(nDevice, { { "Name", "Out" }, { "ReadAfterWriteBlock", "Outputs" } });
    CDataBlockCfgDlg& pane = Show(nChannel, nDevice, nThird);
    EXPECT_EQ(Rows(pane, IDC_DB_READ_BACK_BLOCK), (std::vector<std::string>{ "", "Inputs", "Outputs", "Out" }));
    EXPECT_EQ(Selected(pane, IDC_DB_READ_BACK_BLOCK), "Outputs");
    EXPECT_EQ(pane.m_strReadBackBlock, "Outputs");

    Show(nChannel, nDevice, nFirst);
    EXPECT_EQ(pane.m_nReadBackBlock, 0) << "no read-back block: the empty row";

    // The name of the row is sent, not its number.
    Choose(pane, IDC_DB_READ_BACK_BLOCK, 3);
    EXPECT_EQ(Sets(), (Writes{ { "ReadAfterWriteBlock", VT_BSTR, "Out" } }));
    EXPECT_EQ(pane.m_strReadBackBlock, "Out");

    // Refused: the previous row back, the accepted name kept.
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Choose(pane, IDC_DB_READ_BACK_BLOCK, 1);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{ DriverText(KVB_E_INVALID_VALUE) }));
    EXPECT_EQ(Selected(pane, IDC_DB_READ_BACK_BLOCK), "Out");
    EXPECT_EQ(pane.m_strReadBackBlock, "Out");
    EXPECT_EQ(Value(nFirst, "ReadAfterWriteBlock"), "Out");

    // The empty row sends an empty name, which takes the read-back block away again. The log still
    // holds the earlier writes, so the last one is compared.
    Choose(pane, IDC_DB_READ_BACK_BLOCK, 0);
    EXPECT_EQ(Sets().back(), (Write{ "ReadAfterWriteBlock", VT_BSTR, "" }));
    EXPECT_EQ(pane.m_strReadBackBlock, "");

    Doc().m_bLocalEdit = 1;
    Choose(pane, IDC_DB_READ_BACK_BLOCK, 2);
    EXPECT_EQ(pane.m_strReadBackBlock, "Outputs") << "kept for the owner";
}

// When the blocks cannot be listed, the old rows stay instead of an empty list.
TEST_F(BlockPane, ReadBackListStaysWhenTheBlocksCannotBeListed)
{
    CDataBlockCfgDlg& pane = Show(WAY_TCPIP, kIec);
    std::vector<std::string> before = Rows(pane, IDC_DB_READ_BACK_BLOCK);
    fake.FailNext(DriverMethod::GetDataBlocks, E_FAIL);
    boxes.Answer(IDOK);
    // Called directly, so the failed listing is tested without a write or a full fill around it.
    pane.FillReadBackCombo("Other");
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{ "Error getting data blocks" }));
    EXPECT_EQ(Rows(pane, IDC_DB_READ_BACK_BLOCK), before);
    // The name is kept in spite of the error, so after a failed listing the member can hold a name
    // that is not among the rows.
    EXPECT_EQ(pane.m_strReadBackBlock, "Other");
}

// A reload in which a single property fails must leave the whole pane as it was and not show a
// mixture of old and new values.
TEST_F(BlockPane, TheReloadShowsNothingOfAnIncompleteLoad)
{
    CDataBlockCfgDlg& pane = Show(WAY_TCPIP, kIec, {}, { { "Name", "Inputs1" } });
    // The name is changed on the server behind the pane's back, so the name field tells whether a
    // reload was shown.
    SetValue(m_nBlock, "Name", "Inputs2");
    // S_FALSE is a success code in COM, so a check with FAILED alone would let it pass. The
    // failure sits in the code of the one property at index 3.
    fake.Next(DriverMethod::GetProperty).Answer(S_FALSE).Code(3, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Type(pane, IDC_DB_DESCRIPTION, "Line 3");
    EXPECT_EQ(Text(pane, IDC_DB_NAME), "Inputs1");
    EXPECT_EQ(Text(pane, IDC_DB_DESCRIPTION), "Line 3");
    // The scripted answer held for one read. The next write reloads completely, and now the
    // changed name appears.
    Type(pane, IDC_DB_DESCRIPTION, "Line 4");
    EXPECT_EQ(Text(pane, IDC_DB_NAME), "Inputs2");
}

TEST_F(BlockPane, HelpMenuAndMonitor)
{
    // Static because the hook takes a lambda without captures, which cannot reach a local of the
    // test. A static also outlives the run, so it is cleared first in case the test is repeated.
    static std::vector<DWORD_PTR> topics;
    topics.clear();
    SetHtmlHelpHook([](HWND, LPCSTR, UINT, DWORD_PTR dwData) -> HWND {
        topics.push_back(dwData);
        return nullptr;
    });
    CDataBlockCfgDlg& pane = Show(WAY_FMS_CIF, kIec);
    for (UINT nCtrl : { IDC_DB_START_ADDRESS, IDC_DB_MEM_AREA }) {
        HELPINFO info = { sizeof(HELPINFO), HELPINFO_WINDOW, static_cast<int>(nCtrl), pane.GetDlgItem(nCtrl)->m_hWnd,
                          0, { 0, 0 } };
        // SendMessage returns after the pane has handled the message, so the topic is already
        // recorded; TRUE says that the pane took the help request itself.
        EXPECT_EQ(pane.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), TRUE);
    }
    // Removed before the checks, so that the hook does not stay installed for later tests.
    SetHtmlHelpHook(nullptr);
    EXPECT_EQ(topics, (std::vector<DWORD_PTR>{ IDC_DB_START_ADDRESS, IDC_DB_MEM_AREA })) << "no offset by way";

    menus.Answer(0);
    pane.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
    // An ASSERT, because the next lines index the first menu.
    ASSERT_EQ(menus.Shown().size(), 1u);
    // The frame owns the menu, not the pane that was clicked.
    EXPECT_EQ(menus.Shown()[0].owner, Frame().m_hWnd);
    ASSERT_EQ(menus.Shown()[0].items.size(), 9u);
    EXPECT_EQ(menus.Shown()[0].items.front().text, "Modify");

    dialogs.OnOpen(IDD_MONITOR, IDCANCEL,
                   [this](CDialog& dialog) { EXPECT_EQ(static_cast<CMonitorDlg&>(dialog).m_pDoc, &Doc()); });
    Press(pane, IDC_DB_MONITOR);
    IDriverServer* pDriver = Doc().m_pDriver;
    // Without a driver the button must open nothing. The pointer is put back right after the
    // press, because the fixture's document goes on using it, and the single entry in Opened comes
    // from the first press.
    Doc().m_pDriver = nullptr;
    Press(pane, IDC_DB_MONITOR);
    Doc().m_pDriver = pDriver;
    EXPECT_EQ(dialogs.Opened(), (std::vector<UINT>{ IDD_MONITOR }));
}

// One fill reads the block and its channel once each (the area list, the
// type list and their lookups all take that read), and the device's blocks
// for the read-back list.
TEST_F(BlockPane, AFillReadsTheBlockAndTheChannelOnce)
{
    CDataBlockCfgDlg& pane = Show(WAY_TCPIP);
    // Clears the reads of the fill made by Show, so that only the one below counts.
    fake.ClearCalls();
    ASSERT_TRUE(FillDataBlockPane(pane, *Doc().m_pCurDataBlock));
    // The list keeps order and repeats, so a second read of either object by one of the lookups
    // would lengthen it and fail here.
    EXPECT_EQ(ObjectsRead(), (std::vector<long>{ Doc().m_pCurDataBlock->GetId(), Doc().m_pCurChannel->GetId() }));
}
