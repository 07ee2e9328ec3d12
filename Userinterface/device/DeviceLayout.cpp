/*
 * Turns a communication way into plain data the pane can act on, and answers the small rules about
 * backup fields, rack and slot rows and help ids, without touching a window. DeviceLayoutFor
 * starts with every control hidden and lets the case of the way switch on what it needs, so a case
 * names only its differences. DeviceLayoutControls supplies that starting set and must hold every
 * id a case touches. Nothing is remembered between calls, so their order is free. winsock2.h
 * stands first because windows.h may otherwise bring in the older winsock.h, whose declarations
 * clash with it.
 */
#include <winsock2.h>
#include "device/DeviceLayout.h"
#include <algorithm>
#include <string.h>
#include "device/CommWay.h"
#include "resource.h"

namespace {

// The layout carries these captions as bare pointers and outlives its builder, so they need static
// storage.
const char kS7400H[] = "S7-400H";
const char kS5ViaFdl[] = "S5 via FDL";

const UINT kStationRow[] = { IDC_DEV_PRIMARY_STATION_LABEL, IDC_DEV_PRIMARY_STATION,
                             IDC_DEV_BACKUP_STATION_LABEL, IDC_DEV_BACKUP_STATION };
const UINT kTimingRows[] = { IDC_DEV_BACKUP_TIMEOUT, IDC_DEV_BACKUP_TIMEOUT_LABEL, IDC_DEV_BACKUP_RETRIES,
                             IDC_DEV_BACKUP_RETRIES_LABEL, IDC_DEV_BACKUP_DELAY, IDC_DEV_BACKUP_DELAY_LABEL };
// On S5 TCP/IP the same four controls carry the backup read TSAPs, so BackupEnablingFor takes this
// list for both IP ways.
const UINT kBackupRackSlot[] = { IDC_DEV_BACKUP_PARAM2, IDC_DEV_BACKUP_PARAM2_LABEL, IDC_DEV_BACKUP_PARAM3,
                                 IDC_DEV_BACKUP_PARAM3_LABEL };

// The layout being built: every control starts hidden and unchanged.
class LayoutBuilder
{
public:
    LayoutBuilder()
    {
        // Starting from SHOW_HIDE is what clears the rows of the way shown before; a case that
        // forgets a control therefore hides it.
        for (UINT nId : DeviceLayoutControls())
            m_layout.controls.push_back({ nId, SHOW_HIDE, ENABLE_KEEP, 0, nullptr, DIGITS_KEEP });
        m_layout.placement = PLACE_TEMPLATE;
    }

    // The id must be one of DeviceLayoutControls(), so a control new to a layout goes into that
    // list first. The reference stays valid because the vector does not grow after the
    // constructor.
    DeviceControlState& At(UINT nId)
    {
        return *std::find_if(m_layout.controls.begin(), m_layout.controls.end(),
                             [nId](const DeviceControlState& state) { return state.nId == nId; });
    }
    // The text id is overwritten on each call: a second Show without one would drop a label given
    // earlier.
    void Show(UINT nId, UINT nTextId = 0) { At(nId).show = SHOW_SHOW; At(nId).nTextId = nTextId; }
    void ShowText(UINT nId, LPCSTR pszText) { At(nId).show = SHOW_SHOW; At(nId).pszText = pszText; }
    void Enable(UINT nId, LayoutEnable enable) { At(nId).enable = enable; }
    void Digits(UINT nId, LayoutDigits digits) { At(nId).digits = digits; }

    // The station labels and edits, both edits enabled.
    void StationRow(UINT nPrimaryText, UINT nBackupText)
    {
        Show(IDC_DEV_PRIMARY_STATION_LABEL, nPrimaryText);
        Show(IDC_DEV_BACKUP_STATION_LABEL, nBackupText);
        // ENABLE_ON is needed for the primary edit because a cifX way turns it off, and
        // ENABLE_KEEP would leave it so.
        for (UINT nId : { IDC_DEV_PRIMARY_STATION, IDC_DEV_BACKUP_STATION }) {
            Show(nId);
            Enable(nId, ENABLE_ON);
        }
    }

    // "Rack / Slot:" on the first parameter rows, primary and backup; on
    // TCP/IP the PLC type decides whether they show.
    void RackSlotRow(LayoutShow show)
    {
        const UINT labels[][2] = { { IDC_DEV_PARAM2_LABEL, IDS_DEV_RACK_SLOT },
                                   { IDC_DEV_PARAM3_LABEL, IDS_DEV_SLASH },
                                   { IDC_DEV_BACKUP_PARAM2_LABEL, IDS_DEV_RACK_SLOT },
                                   { IDC_DEV_BACKUP_PARAM3_LABEL, IDS_DEV_SLASH } };
        // The state is set through At, since Show would force SHOW_SHOW and lose the SHOW_KEEP
        // that TCP/IP passes.
        for (const auto& label : labels) {
            At(label[0]).show = show;
            At(label[0]).nTextId = label[1];
        }
        for (UINT nId : { IDC_DEV_PARAM2, IDC_DEV_PARAM3, IDC_DEV_BACKUP_PARAM2, IDC_DEV_BACKUP_PARAM3 }) {
            At(nId).show = show;
            // S5 TCP/IP opens these same edits to any text, so the digit limit has to be set again
            // here.
            Digits(nId, DIGITS_ONLY);
        }
    }

    // The cifX channel number: the primary station label and edit, the edit disabled.
    void CifxChannel(UINT nText)
    {
        Show(IDC_DEV_PRIMARY_STATION_LABEL, nText);
        Show(IDC_DEV_PRIMARY_STATION);
        Enable(IDC_DEV_PRIMARY_STATION, ENABLE_OFF);
    }

    void TcpIp(BOOL bConnType3);
    void S5TcpIp();

    DeviceLayout m_layout;
};

// The station controls are not mentioned and so stay hidden: on this way the device is reached by
// its IP address.
void LayoutBuilder::TcpIp(BOOL bConnType3)
{
    m_layout.placement = PLACE_TCPIP;
    for (UINT nId : { IDC_DEV_PRIMARY_IPADDR_LABEL, IDC_DEV_PRIMARY_IPADDR, IDC_DEV_PRIMARY_SRCIPADDR_LABEL,
                      IDC_DEV_PRIMARY_SRCIPADDR, IDC_DEV_BACKUP_SRCIPADDR_LABEL, IDC_DEV_BACKUP_SRCIPADDR })
        Show(nId);
    for (UINT nId : { IDC_DEV_BACKUP_IPADDR_LABEL, IDC_DEV_BACKUP_IPADDR }) {
        Show(nId);
        // The backup address has to accept input first, because the other backup fields wait for
        // it; BackupEnablingFor does not list the address itself.
        Enable(nId, ENABLE_ON);
    }
    for (UINT nId : { IDC_DEV_PARAM4_LABEL, IDC_DEV_BACKUP_PARAM4_LABEL })
        Show(nId, IDS_DEV_TCP_PORT);
    for (UINT nId : { IDC_DEV_PARAM4, IDC_DEV_BACKUP_PARAM4 }) {
        Show(nId);
        Digits(nId, DIGITS_ONLY);
    }
    // SHOW_KEEP replaces the initial SHOW_HIDE: labels and digit limit are set here, while
    // visibility is left to the rule in TcpRackSlotShown.
    RackSlotRow(SHOW_KEEP);
    Show(IDC_DEV_PLCTYPE_LABEL);
    Show(IDC_DEV_PLCTYPE);
    // Only the enabling changes; both controls keep the SHOW_HIDE they started with.
    for (UINT nId : { IDC_DEV_BACKUP_PLCTYPE_LABEL, IDC_DEV_BACKUP_PLCTYPE })
        Enable(nId, ENABLE_OFF);
    // With other connection types the resource label, its edit and the option box stay hidden.
    if (bConnType3) {
        Show(IDC_DEV_PARAM5_LABEL, IDS_DEV_CONN_RESOURCE);
        Enable(IDC_DEV_PARAM5_LABEL, ENABLE_ON);
        Show(IDC_DEV_PARAM5);
        Digits(IDC_DEV_PARAM5, DIGITS_ANY);
        Show(IDC_DEV_OPTION, IDS_DEV_RECEIVE_UNSOLICITED);
    }
    // The frame is shared: S5 TCP/IP titles it as the backup write connection, here it surrounds
    // the redundancy boxes.
    ShowText(IDC_DEV_BACKUP_GROUP2, kS7400H);
    // Shown without an enable state, because that depends on the backup address and on the flags
    // of the boxes themselves.
    for (UINT nId : { IDC_DEV_HSERIES, IDC_DEV_HSERIES_ASB, IDC_DEV_AUTO_SWITCH_BACK })
        Show(nId);
}

// Four TSAPs in a read and a write connection group, primary and backup.
void LayoutBuilder::S5TcpIp()
{
    for (UINT nId : { IDC_DEV_PRIMARY_IPADDR_LABEL, IDC_DEV_PRIMARY_IPADDR, IDC_DEV_BACKUP_IPADDR_LABEL,
                      IDC_DEV_BACKUP_IPADDR })
        Show(nId);
    const UINT groups[][2] = { { IDC_DEV_GROUP1, IDS_DEV_READ_CONN }, { IDC_DEV_BACKUP_GROUP1, IDS_DEV_READ_CONN_BACKUP },
                               { IDC_DEV_GROUP2, IDS_DEV_WRITE_CONN },
                               { IDC_DEV_BACKUP_GROUP2, IDS_DEV_WRITE_CONN_BACKUP } };
    for (const auto& group : groups)
        Show(group[0], group[1]);
    // Each row is label, edit, caption. Parameters 2 and 3 are the read pair, 4 and 5 the write
    // pair, matching the members the setters store for the TSAP slots.
    const UINT rows[][3] = {
        { IDC_DEV_PARAM2_LABEL, IDC_DEV_PARAM2, IDS_DEV_LOCAL_TSAP },
        { IDC_DEV_PARAM3_LABEL, IDC_DEV_PARAM3, IDS_DEV_REMOTE_TSAP },
        { IDC_DEV_PARAM4_LABEL, IDC_DEV_PARAM4, IDS_DEV_LOCAL_TSAP },
        { IDC_DEV_PARAM5_LABEL, IDC_DEV_PARAM5, IDS_DEV_REMOTE_TSAP },
        { IDC_DEV_BACKUP_PARAM2_LABEL, IDC_DEV_BACKUP_PARAM2, IDS_DEV_LOCAL_TSAP_BACKUP },
        { IDC_DEV_BACKUP_PARAM3_LABEL, IDC_DEV_BACKUP_PARAM3, IDS_DEV_REMOTE_TSAP_BACKUP },
        { IDC_DEV_BACKUP_PARAM4_LABEL, IDC_DEV_BACKUP_PARAM4, IDS_DEV_LOCAL_TSAP_BACKUP },
        { IDC_DEV_BACKUP_PARAM5_LABEL, IDC_DEV_BACKUP_PARAM5, IDS_DEV_REMOTE_TSAP_BACKUP },
    };
    for (const auto& row : rows) {
        Show(row[0], row[2]);
        Show(row[1]);
        Digits(row[1], DIGITS_ANY);
    }
}

BOOL IsWay(int nWay, std::initializer_list<int> ways)
{
    return std::find(ways.begin(), ways.end(), nWay) != ways.end();
}

} // namespace

const std::vector<UINT>& DeviceLayoutControls()
{
    // Built on the first call and returned by reference afterwards. A control left out of it is
    // neither hidden nor reset when the way changes.
    static const std::vector<UINT> controls = {
        IDC_DEV_PRIMARY_STATION_LABEL, IDC_DEV_PRIMARY_STATION, IDC_DEV_BACKUP_STATION_LABEL, IDC_DEV_BACKUP_STATION,
        IDC_DEV_PRIMARY_IPADDR_LABEL, IDC_DEV_PRIMARY_IPADDR, IDC_DEV_BACKUP_IPADDR_LABEL, IDC_DEV_BACKUP_IPADDR,
        IDC_DEV_PRIMARY_SRCIPADDR_LABEL, IDC_DEV_PRIMARY_SRCIPADDR, IDC_DEV_BACKUP_SRCIPADDR_LABEL,
        IDC_DEV_BACKUP_SRCIPADDR,
        IDC_DEV_GROUP1, IDC_DEV_GROUP2, IDC_DEV_BACKUP_GROUP1, IDC_DEV_BACKUP_GROUP2,
        IDC_DEV_PARAM2_LABEL, IDC_DEV_PARAM2, IDC_DEV_PARAM3_LABEL, IDC_DEV_PARAM3,
        IDC_DEV_PARAM4_LABEL, IDC_DEV_PARAM4, IDC_DEV_PARAM5_LABEL, IDC_DEV_PARAM5,
        IDC_DEV_BACKUP_PARAM2_LABEL, IDC_DEV_BACKUP_PARAM2, IDC_DEV_BACKUP_PARAM3_LABEL, IDC_DEV_BACKUP_PARAM3,
        IDC_DEV_BACKUP_PARAM4_LABEL, IDC_DEV_BACKUP_PARAM4, IDC_DEV_BACKUP_PARAM5_LABEL, IDC_DEV_BACKUP_PARAM5,
        IDC_DEV_PLCTYPE_LABEL, IDC_DEV_PLCTYPE, IDC_DEV_BACKUP_PLCTYPE_LABEL, IDC_DEV_BACKUP_PLCTYPE,
        IDC_DEV_HSERIES, IDC_DEV_HSERIES_ASB, IDC_DEV_AUTO_SWITCH_BACK, IDC_DEV_OPTION, IDC_DEV_CONFIG_RAS,
    };
    return controls;
}

DeviceLayout DeviceLayoutFor(const DeviceLayoutInput& input)
{
    LayoutBuilder builder;
    switch (input.nWay) {
    case WAY_MPI_SER:
        builder.StationRow(IDS_DEV_MPI_ADDRESS, IDS_DEV_MPI_ADDRESS_BACKUP);
        break;
    case WAY_MPI_CIF:
        builder.StationRow(IDS_DEV_MPIPB_ADDRESS, IDS_DEV_MPIPB_ADDRESS_BACKUP);
        builder.RackSlotRow(SHOW_SHOW);
        builder.m_layout.placement = PLACE_RACK_SLOT;
        break;
    case WAY_TCPIP:
        builder.TcpIp(input.bConnType3);
        break;
    case WAY_MPI_NETLINK:
        if (input.bNetLinkProfibus)
            builder.StationRow(IDS_DEV_PROFIBUS_ADDRESS, IDS_DEV_PROFIBUS_ADDRESS_BACKUP);
        else
            builder.StationRow(IDS_DEV_MPI_ADDRESS, IDS_DEV_MPI_ADDRESS_BACKUP);
        builder.m_layout.placement = PLACE_NETLINK;
        break;
    case WAY_PCCP:
        // PPI leaves the switch early, so the rack and slot rows stay hidden and the placement
        // stays the template's.
        if (input.bPccpPpi) {
            builder.StationRow(IDS_DEV_PPI_ADDRESS, IDS_DEV_PPI_ADDRESS_BACKUP);
            break;
        }
        builder.StationRow(IDS_DEV_MPIPB_ADDRESS, IDS_DEV_MPIPB_ADDRESS_BACKUP);
        builder.RackSlotRow(SHOW_SHOW);
        builder.m_layout.placement = PLACE_RACK_SLOT;
        break;
    case WAY_S5_TCPIP:
        builder.S5TcpIp();
        break;
    case WAY_FMS_CIF:
        builder.StationRow(IDS_DEV_COMM_REF, IDS_DEV_COMM_REF_BACKUP);
        builder.ShowText(IDC_DEV_OPTION, kS5ViaFdl);
        // The third parameter edit, a slot number on other ways, holds the parallel services here;
        // its backup twin stays hidden.
        builder.Show(IDC_DEV_PARAM3_LABEL, IDS_DEV_PARALLEL_SERVICES);
        builder.Show(IDC_DEV_PARAM3);
        builder.Digits(IDC_DEV_PARAM3, DIGITS_ONLY);
        builder.m_layout.placement = PLACE_FMS;
        break;
    case WAY_PPI_NETLINK:
        builder.StationRow(IDS_DEV_PPI_ADDRESS, IDS_DEV_PPI_ADDRESS_BACKUP);
        break;
    case WAY_DP_CIFX:
    case WAY_CC_CIFX:
    case WAY_DN_CIFX:
        builder.CifxChannel(IDS_DEV_CIFX_CHANNEL);
        break;
    // These differ from the cifX ways above only in the label text.
    case WAY_PN_CIFX:
    case WAY_EC_CIFX:
    case WAY_EIP_CIFX:
        builder.CifxChannel(IDS_DEV_CIFX_CHANNEL_RTE);
        break;
    default:
        // No rows of its own: none of another way's rows stays behind.
        break;
    }
    return builder.m_layout;
}

// Expects the driver's value, not the list row that the pane keeps in m_nPlcTypeIndex, so a caller
// has to convert first.
BOOL TcpRackSlotShown(int nPlcType)
{
    return nPlcType != 32 && nPlcType != 128;
}

// The whole text is compared without trimming, so "node1" is a station. An empty text gives FALSE,
// which is why HasBackupStation tests for it separately. The pointer must not be null.
BOOL IsNoStationWord(LPCSTR pszStation)
{
    return _stricmp(pszStation, "none") == 0 || _stricmp(pszStation, "n") == 0 || strcmp(pszStation, "-") == 0;
}

BOOL HasBackupStation(LPCSTR pszStation)
{
    return *pszStation != '\0' && !IsNoStationWord(pszStation);
}

BOOL HasBackupAddress(LPCSTR pszAddress)
{
    unsigned long nAddress = inet_addr(pszAddress);
    return nAddress != INADDR_NONE && nAddress != 0;
}

BackupEnabling BackupEnablingFor(int nWay)
{
    BackupEnabling enabling = { {}, FALSE, 0 };
    std::vector<UINT>& ids = enabling.ids;
    // Every way but the IP ones goes by the backup station, the ways without
    // rows of their own too: the pane never keeps what another device left.
    if (!IsWay(nWay, { WAY_TCPIP, WAY_S5_TCPIP })) {
        ids.assign(std::begin(kTimingRows), std::end(kTimingRows));
        // Only the way is known here, so for PC/CP these are listed under PPI too, where the
        // layout hides them. Such a way gets 6 + 4 = 10 ids.
        if (IsWay(nWay, { WAY_MPI_CIF, WAY_PCCP }))
            ids.insert(ids.end(), std::begin(kBackupRackSlot), std::end(kBackupRackSlot));
        return enabling;
    }
    enabling.bByAddress = TRUE;
    ids.assign(std::begin(kBackupRackSlot), std::end(kBackupRackSlot));
    ids.insert(ids.end(), { IDC_DEV_BACKUP_PARAM4, IDC_DEV_BACKUP_PARAM4_LABEL });
    // TCP/IP shows a fifth parameter on the primary side only, so the backup one belongs to S5
    // alone.
    if (nWay == WAY_S5_TCPIP)
        ids.insert(ids.end(), { IDC_DEV_BACKUP_PARAM5, IDC_DEV_BACKUP_PARAM5_LABEL });
    ids.insert(ids.end(), std::begin(kTimingRows), std::end(kTimingRows));
    if (nWay == WAY_TCPIP) {
        ids.insert(ids.end(), { IDC_DEV_HSERIES, IDC_DEV_HSERIES_ASB, IDC_DEV_AUTO_SWITCH_BACK });
        // A backup address alone must not enable this box: it also needs the H-series flag, which
        // ApplyHSeriesEnabling checks.
        enabling.nKeepDisabled = IDC_DEV_HSERIES_ASB;
    }
    return enabling;
}

DWORD DeviceHelpId(UINT nCtrl, int nWay)
{
    static const UINT waySensitive[] = { IDC_DEV_PRIMARY_STATION, IDC_DEV_PRIMARY_IPADDR, IDC_DEV_PARAM2,
                                         IDC_DEV_PARAM3, IDC_DEV_PARAM4, IDC_DEV_PARAM5 };
    // Backup edits are not in the list, so they return their plain id on every way.
    if (std::find(std::begin(waySensitive), std::end(waySensitive), nCtrl) == std::end(waySensitive))
        return nCtrl;
    // The ways that share a channel label share an offset as well: the primary station edit gives
    // its id + 900 for all three of PN, EC and EIP.
    static const struct { int nWay; DWORD nOffset; } offsets[] = {
        { WAY_PCCP, 100 },      { WAY_MPI_SER, 200 },  { WAY_MPI_NETLINK, 300 }, { WAY_TCPIP, 400 },
        { WAY_MPI_CIF, 500 },   { WAY_FMS_CIF, 600 },  { WAY_PPI_NETLINK, 700 }, { WAY_DP_CIFX, 800 },
        { WAY_PN_CIFX, 900 },   { WAY_EC_CIFX, 900 },  { WAY_EIP_CIFX, 900 },    { WAY_CC_CIFX, 1000 },
        { WAY_DN_CIFX, 1100 },
    };
    for (const auto& offset : offsets)
        if (offset.nWay == nWay)
            return nCtrl + offset.nOffset;
    // Ways without an entry, S5 TCP/IP among them, use the plain id.
    return nCtrl;
}
