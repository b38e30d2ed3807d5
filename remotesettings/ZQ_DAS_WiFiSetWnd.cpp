/*
 * Edits the Wi-Fi settings of a camera and lists the networks it finds in a scan. The camera's
 * record is kept in m_stWifiInfo, with the editable values copied into members that updateTheUI
 * displays; a click on a scan row replaces the network values among them. Test and Save share
 * saveWifiInfo, which writes the fields into the record and sends a copy of it back whole. Nothing
 * can be sent before the camera has answered a request for the record. Replies arrive in
 * slot_recevieMsgCallBack, which updates the data and leaves redraws and tips to queued signals.
 */
#include "remotesettings/ZQ_DAS_WiFiSetWnd.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStandardItemModel>
#include <QTableView>

#include <cstring>

#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "remotesettings/ZQ_SettingsFrame.h"
#include "ui_ZQ_DAS_WiFiSetWnd.h"

namespace {

// Used for the headers, the cells of a scan row and the column widths; setTableHeaders and
// slot_resizeUI spell out three columns and have to change with it.
constexpr int kColumns = 3;
constexpr int kMinColumnWidth = 120;

}  // namespace

// The frame comes first because initData already gates buttons through it. The model exists before
// setupUi and is attached in initData. The stored record is shown at once, and the request at the
// end asks the camera for a current one.
ZQ_DAS_WiFiSetWnd::ZQ_DAS_WiFiSetWnd(ZQ_Camera* camera, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ZQ_DAS_WiFiSetWnd>()), m_pCamera(camera),
      m_pModel(std::make_unique<QStandardItemModel>())
{
    m_pFrame = new ZQ_SettingsFrame(this, camera, *ZQ_SettingsFrame::variant("ZQ_DAS_WiFiSetWnd"));
    m_pFrame->setAnswerIds({VXP2P_MSG_GET_CURRENT_WIFI_RESP, VXP2P_MSG_GET_WIFI_LIST_RESP,
                            VXP2P_MSG_SET_CURRENT_WIFI_RESP});
    ui->setupUi(this);
    initData();
    connectSlots();
    updateTheUI();
    setStyleSheet();
    // The mode stays out of sight for the page's whole life; its index still goes into the record.
    ui->label_encrypt_p2p->hide();
    ui->comboBox_encrypt_p2p->hide();
    if (m_pCamera != nullptr)
        m_pFrame->request(ACTION_GET_WIFI, QString());
}

// Members are destroyed after this body but before QWidget deletes the child widgets, so the view
// would outlive its model. Detaching it here, while ui still exists, ends the link first.
ZQ_DAS_WiFiSetWnd::~ZQ_DAS_WiFiSetWnd()
{
    // The model goes before the view that shows it.
    ui->tableView_wifiList_p2p->setModel(nullptr);
}

// The position of a text is the value used in the record: authtype 1 is WEP, 4 is WPA2-PSK AES.
// keyFields relies on the same numbering, so entries cannot be reordered or inserted without
// changing it too.
void ZQ_DAS_WiFiSetWnd::fillLists()
{
    m_listAuthor = QStringList{tr("WEP-NONE"), tr("WEP"), tr("WPA-PSK AES"), tr("WPA-PSK TKIP"), tr("WPA2-PSK AES"),
                               tr("WPA2-PSK TKIP")};
    m_listEncrypt = QStringList{tr("infra"), tr("adhoc")};
}

// Has to be called after each clear() of the model, which also drops its columns and header texts.
void ZQ_DAS_WiFiSetWnd::setTableHeaders(const QString& security, const QString& signal)
{
    m_pModel->setColumnCount(kColumns);
    m_pModel->setHorizontalHeaderLabels({tr("SSID"), security, signal});
}

// Runs before connectSlots, so filling the combos here does not reach the slots that store their
// index.
void ZQ_DAS_WiFiSetWnd::initData()
{
    fillLists();
    ui->comboBox_author_p2p->clear();
    ui->comboBox_author_p2p->addItems(m_listAuthor);
    ui->comboBox_encrypt_p2p->clear();
    ui->comboBox_encrypt_p2p->addItems(m_listEncrypt);

    m_nSelectedRow = 0;
    m_pModel->clear();
    setTableHeaders(tr("Encryption Type"), tr("Signal Strength"));
    QTableView* table = ui->tableView_wifiList_p2p;
    table->setModel(m_pModel.get());
    table->setShowGrid(false);
    // The cells are for choosing only: a click selects a whole row, and slot_tableViewRowClicked
    // copies that network into the fields.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);

    // Without a camera the page then works on an empty record.
    std::memset(&m_stWifiInfo, 0, sizeof m_stWifiInfo);
    if (m_pCamera != nullptr) {
        takeRecordFromCamera();
        const int series = m_pCamera->cameraSeriesType();
        // Test is offered on series other than 1 and 3. Without a camera its visibility is left as
        // the form sets it.
        ui->pushButton_test_p2p->setVisible(series != 1 && series != 3);
    }
    ZQ_SettingsFrame::hidePassword(ui->lineEdit_secretKey, ui->pushButton_showPwd, &m_bPasswordHidden);
    // The record goes back whole: only once the camera has answered the page's own request.
    m_pFrame->gateUntilAnswered({ui->pushButton_save_p2p, ui->pushButton_test_p2p});
}

// The two signals the message slot raises are queued, so dialogs and redraws run after the
// delivery has ended.
void ZQ_DAS_WiFiSetWnd::connectSlots()
{
    connect(this, &ZQ_DAS_WiFiSetWnd::sig_showTip, this, &ZQ_DAS_WiFiSetWnd::slot_showTip, Qt::QueuedConnection);
    connect(this, &ZQ_DAS_WiFiSetWnd::sig_update, this, &ZQ_DAS_WiFiSetWnd::updateTheUI, Qt::QueuedConnection);
    connect(ui->pushButton_search_p2p, &QPushButton::pressed, this, &ZQ_DAS_WiFiSetWnd::slot_btnSearchClicked);
    connect(ui->pushButton_refresh_p2p, &QPushButton::pressed, this, &ZQ_DAS_WiFiSetWnd::slot_btnRefreshClicked);
    connect(ui->pushButton_test_p2p, &QPushButton::pressed, this, &ZQ_DAS_WiFiSetWnd::slot_btnTestClicked);
    connect(ui->pushButton_save_p2p, &QPushButton::pressed, this, &ZQ_DAS_WiFiSetWnd::slot_btnSaveClicked);
    connect(ui->pushButton_showPwd, &QPushButton::pressed, this, &ZQ_DAS_WiFiSetWnd::slot_showPwd);
    m_pFrame->connectMessages(this, &ZQ_DAS_WiFiSetWnd::slot_recevieMsgCallBack);
    connect(ui->tableView_wifiList_p2p, &QTableView::clicked, this, &ZQ_DAS_WiFiSetWnd::slot_tableViewRowClicked);
    connect(ui->tableView_wifiList_p2p, &QTableView::doubleClicked, this,
            &ZQ_DAS_WiFiSetWnd::slot_tableViewRowDoubleClicked);
    connect(ui->comboBox_author_p2p, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZQ_DAS_WiFiSetWnd::slot_comboxAuthorIndexChanged);
    connect(ui->comboBox_encrypt_p2p, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZQ_DAS_WiFiSetWnd::slot_comboxEncrptyIndexChanged);
    // Only the user's typing: the page's own setText does not count as an edit.
    connect(ui->lineEdit_secretKey, &QLineEdit::textEdited, this, [this] { m_bKeyEdited = true; });
}

void ZQ_DAS_WiFiSetWnd::setStyleSheet()
{
    m_pFrame->applyStyle();
}

// Needs a camera. Copies the stored record and overwrites the editable members, so a network
// picked or a key typed before the answer arrived is discarded, and the edit flag with it.
void ZQ_DAS_WiFiSetWnd::takeRecordFromCamera()
{
    // A copy under the camera's guard, which it does not hold while it delivers.
    m_stWifiInfo = m_pCamera->getWifiInfoResp();
    m_sSSID = ZQ_SettingsFrame::fieldText(m_stWifiInfo.ssid, sizeof m_stWifiInfo.ssid);
    m_sKey = ZQ_SettingsFrame::fieldText(m_stWifiInfo.wpa_psk, sizeof m_stWifiInfo.wpa_psk);
    m_nAuthorIndex = m_stWifiInfo.authtype;
    m_nEnable = m_stWifiInfo.enable;
    m_nEncryptIndex = m_stWifiInfo.mode;
    m_bKeyEdited = false;
}

// Shows the members without reading the camera. setText does not raise textEdited, so a redraw
// leaves m_bKeyEdited alone. Setting a combo does run its slot, which only stores the same index
// again.
void ZQ_DAS_WiFiSetWnd::updateTheUI()
{
    ui->radioButton_WiFi_Open->setChecked(m_nEnable != 0);
    ui->radioButton_WiFi_Close->setChecked(m_nEnable == 0);
    ui->lineEdit_SSID_p2p->setText(m_sSSID);
    ui->lineEdit_secretKey->setText(m_sKey);
    // An index outside a list (negative too) leaves its combo as it is.
    if (m_nAuthorIndex >= 0 && m_nAuthorIndex < ui->comboBox_author_p2p->count())
        ui->comboBox_author_p2p->setCurrentIndex(m_nAuthorIndex);
    // When an index has no entry, the member still keeps it, so saving sends the camera's own
    // value back unless the user picks another one.
    if (m_nEncryptIndex >= 0 && m_nEncryptIndex < ui->comboBox_encrypt_p2p->count())
        ui->comboBox_encrypt_p2p->setCurrentIndex(m_nEncryptIndex);
    ui->label_author_p2p->setText(tr("Encryption Type"));
    slot_resizeUI();
}

// Divides the width of the table among the columns but not below the minimum: 600 gives 200, 220
// and 210, while 300 would give 100 and is raised to 120, 140 and 130.
void ZQ_DAS_WiFiSetWnd::slot_resizeUI()
{
    QTableView* table = ui->tableView_wifiList_p2p;
    const int w = qMax(kMinColumnWidth, table->width() / kColumns);
    table->setColumnWidth(0, w);
    table->setColumnWidth(1, w + 20);
    table->setColumnWidth(2, w + 10);
}

void ZQ_DAS_WiFiSetWnd::resizeEvent(QResizeEvent* event)
{
    slot_resizeUI();
    QWidget::resizeEvent(event);
}

// The index can come straight from a scan entry, so a kind outside the list, such as 6, yields an
// empty text instead of an access past the end.
QString ZQ_DAS_WiFiSetWnd::getAuthorTypeDescribe(int index) const
{
    return index >= 0 && index < m_listAuthor.size() ? m_listAuthor.at(index) : QString();
}

void ZQ_DAS_WiFiSetWnd::setPasswordButtonSelected(bool bSelected)
{
    ZQ_SettingsFrame::setPasswordButtonSelected(ui->pushButton_showPwd, bSelected);
}

void ZQ_DAS_WiFiSetWnd::slot_showPwd()
{
    ZQ_SettingsFrame::togglePassword(ui->lineEdit_secretKey, ui->pushButton_showPwd, &m_bPasswordHidden);
}

void ZQ_DAS_WiFiSetWnd::slot_comboxAuthorIndexChanged(int nIndex)
{
    m_nAuthorIndex = nIndex;
}

void ZQ_DAS_WiFiSetWnd::slot_comboxEncrptyIndexChanged(int nIndex)
{
    m_nEncryptIndex = nIndex;
}

// The reply goes to takeScanReply and fills the table; the record that will be saved is not
// changed by a search.
void ZQ_DAS_WiFiSetWnd::slot_btnSearchClicked()
{
    if (m_pCamera == nullptr || !m_pFrame->guardOnline())
        return;
    m_pFrame->request(ACTION_GET_WIFI_LIST, QString());
}

// The answer replaces the members through takeRecordFromCamera, so edits not yet saved are lost.
void ZQ_DAS_WiFiSetWnd::slot_btnRefreshClicked()
{
    if (m_pCamera == nullptr || !m_pFrame->guardOnline())
        return;
    m_pFrame->request(ACTION_GET_WIFI, QString());
}

// The flag is set before saving because saveWifiInfo puts it into the record. It then stays set
// until the next press of Test or Save, as resultTip reads it when the answer arrives.
void ZQ_DAS_WiFiSetWnd::slot_btnTestClicked()
{
    m_bTest = true;
    saveWifiInfo();
}

void ZQ_DAS_WiFiSetWnd::slot_btnSaveClicked()
{
    m_bTest = false;
    saveWifiInfo();
}

// Checks the input, decides what happens to the stored key, and only then changes the record and
// sends it. Returns false when nothing was sent.
bool ZQ_DAS_WiFiSetWnd::saveWifiInfo()
{
    const QString ssid = ui->lineEdit_SSID_p2p->text();
    // A password the user did not touch is the camera's own: it goes back as it came, unchecked.
    const QString password = m_bKeyEdited ? ui->lineEdit_secretKey->text() : QString();
    const ZQ_SettingsFrame::NameTexts names{tr("SSID can not be empty!"),
                                            tr("The WiFi SSID exceeds the maximum number of characters!"),
                                            tr("The WiFi SSID cannot contain charracter:")};
    // The sizes of the record's ssid and key1 fields are passed as the limits for the two texts.
    const QString failed =
        ZQ_SettingsFrame::checkCredentials(ssid, password, names, sizeof m_stWifiInfo.ssid, sizeof m_stWifiInfo.key1);
    if (!failed.isEmpty()) {
        emit sig_showTip(failed);
        return false;
    }
    m_nEnable = ui->radioButton_WiFi_Open->isChecked() ? 1 : 0;
    // The fields not shown on the page are sent too, so the record must be one the camera
    // delivered in answer to a request.
    if (m_pCamera == nullptr || !m_pFrame->answered())
        return false;
    // Another network or security kind: the record's key belongs to the old one.
    const KeyFields keys = keyFields(m_stWifiInfo, ssid, m_nAuthorIndex, m_bKeyEdited, password);
    if (keys.refused) {
        // An offline camera says so first: no password makes it reachable.
        if (m_pFrame->guardOnline())
            emit sig_showTip(tr("Please input the password of the chosen WiFi network!"));
        return false;
    }

    // A reference, so the values written below stay in m_stWifiInfo and become what the next save
    // is compared with. keyFields therefore has to run before this point: once the new SSID and
    // security kind are written, no change could be seen any more.
    tag_MSG_GET_CURRENT_WIFI_RESP& r = m_stWifiInfo;
    ZQ_SettingsFrame::writeField(r.ssid, sizeof r.ssid, ssid);
    r.enable = m_nEnable;
    r.encrypt = 0;
    r.authtype = m_nAuthorIndex;
    r.mode = m_nEncryptIndex;
    r.channel = 0;
    r.req_test = m_bTest ? 1 : 0;
    // When the key is not kept, both fields are written, the unused one with an empty text, so
    // that a key of the former kind does not go out with the new settings.
    if (!keys.keep) {
        ZQ_SettingsFrame::writeField(r.key1, sizeof r.key1, keys.key1);
        ZQ_SettingsFrame::writeField(r.wpa_psk, sizeof r.wpa_psk, keys.wpaPsk);
    }
    // The remaining key fields are cleared in a copy only, which leaves them in m_stWifiInfo as
    // they were read.
    tag_MSG_GET_CURRENT_WIFI_RESP copy = r;
    std::memset(copy.key2, 0, sizeof copy.key2);
    std::memset(copy.key3, 0, sizeof copy.key3);
    std::memset(copy.key4, 0, sizeof copy.key4);
    copy.keyformat = 0;
    copy.defkey = 0;
    copy.key1_bits = copy.key2_bits = copy.key3_bits = copy.key4_bits = 0;
    if (!m_pFrame->guardOnline())
        return false;
    const QString failure = m_bTest ? tr("Test WiFi failed!") : tr("Set WiFi information failed!");
    // True only says that the request went out; whether the camera took the settings is told by
    // its reply, through resultTip.
    return m_pFrame->send(VXP2P_MSG_SET_CURRENT_WIFI, &copy, int(sizeof copy), failure);
}

// Decides what becomes of the key when settings are sent. The same SSID and security kind with an
// untouched password keeps it. Going from "Home" to "Office" with kind 4 and no password typed is
// refused, since the old key belongs to "Home". With a password typed, kind 1 puts it into key1
// and kinds 2 to 5 into wpaPsk. Kind 0, or one above 5, leaves both empty.
ZQ_DAS_WiFiSetWnd::KeyFields ZQ_DAS_WiFiSetWnd::keyFields(const tag_MSG_GET_CURRENT_WIFI_RESP& read,
                                                         const QString& ssid, int security, bool passwordEdited,
                                                         const QString& password)
{
    KeyFields k;
    const bool changed =
        ssid != ZQ_SettingsFrame::fieldText(read.ssid, sizeof read.ssid) || security != read.authtype;
    if (!changed && !passwordEdited) {
        k.keep = true;
        return k;
    }
    const QString typed = passwordEdited ? password : QString();
    const bool needsKey = security >= 1 && security <= 5;
    // Only a change of network or kind demands a password. On an unchanged network a field the
    // user emptied passes, and the empty key is then written.
    if (changed && needsKey && typed.isEmpty()) {
        k.refused = true;
        return k;
    }
    if (security == 1)
        k.key1 = typed;
    else if (needsKey)
        k.wpaPsk = typed;
    return k;
}

// Takes the network from the scan entry with the same number as the row; takeScanReply fills model
// and entries in step to make this work. A row without an entry leaves the network values alone.
// The edit flag is not changed, so saving a newly picked network that needs a key is refused until
// the user has typed one.
void ZQ_DAS_WiFiSetWnd::slot_tableViewRowClicked(const QModelIndex& index)
{
    m_nSelectedRow = index.row();
    if (m_nSelectedRow >= 0 && m_nSelectedRow < int(m_listScanEntries.size())) {
        const tag_VXP2P_RESULT_WIFI_INFO& e = m_listScanEntries[size_t(m_nSelectedRow)];
        m_sSSID = ZQ_SettingsFrame::fieldText(e.ap_ssid, sizeof e.ap_ssid);
        m_nAuthorIndex = e.ap_security;
        m_nEncryptIndex = e.ap_mode;
    }
    // The password and the on/off choice stay as the user left them through the redraw.
    m_sKey = ui->lineEdit_secretKey->text();
    m_nEnable = ui->radioButton_WiFi_Open->isChecked() ? 1 : 0;
    emit sig_update();
}

void ZQ_DAS_WiFiSetWnd::slot_tableViewRowDoubleClicked(const QModelIndex&) {}

// A reply that takeReply rejects leaves the table and its entries as they were. Otherwise both are
// emptied and refilled together, so that row numbers keep matching.
void ZQ_DAS_WiFiSetWnd::takeScanReply(const char* pMsg, int nMsgSize)
{
    if (!ZQ_SettingsFrame::takeReply(&m_stScanList, pMsg, nMsgSize, "Wi-Fi scan"))
        return;
    m_listScanEntries.clear();
    m_pModel->clear();
    setTableHeaders(tr("Encryption type"), tr("Signal strength"));
    // The number reported by the device is limited to the size of the entries array before it is
    // used as the loop bound.
    const int count = ZQ_SettingsFrame::clampCount(m_stScanList.count, WIFI_LIST_MAX);
    for (int i = 0; i < count; ++i) {
        const tag_VXP2P_RESULT_WIFI_INFO& e = m_stScanList.entries[i];
        // The signal strength arrives as text. arg() replaces only the %1 and the last percent
        // sign stays, so "70" is shown as "70%".
        const QString texts[kColumns] = {
            ZQ_SettingsFrame::fieldText(e.ap_ssid, sizeof e.ap_ssid), getAuthorTypeDescribe(e.ap_security),
            tr("%1%").arg(ZQ_SettingsFrame::fieldText(e.ap_dbm1, sizeof e.ap_dbm1))};
        for (int c = 0; c < kColumns; ++c) {
            // setItem hands the item over to the model, which deletes it on the next clear().
            auto* item = new QStandardItem(texts[c]);
            item->setData(int(Qt::AlignHCenter), Qt::TextAlignmentRole);
            m_pModel->setItem(i, c, item);
        }
        m_listScanEntries.push_back(e);
    }
}

// A result of 0 is success. The wording follows the button pressed last, and a success on a
// series-1 camera gets a second line about the reboot.
QString ZQ_DAS_WiFiSetWnd::resultTip(int result) const
{
    if (result != 0)
        return m_bTest ? tr("Test WiFi failed!") : tr("Set WiFi information failed!");
    const QString done = m_bTest ? tr("Test WiFi success!") : tr("Set WiFi information to success!");
    if (m_pCamera != nullptr && m_pCamera->cameraSeriesType() == 1)
        return done + QStringLiteral("\n") + tr("Device rebooting,please wait a moment!");
    return done;
}

// Ignores replies the frame does not accept. The settings are read from the camera's copy after a
// check of the reply's size, whereas the scan list and the result are taken from the message
// itself.
void ZQ_DAS_WiFiSetWnd::slot_recevieMsgCallBack(const QString&, int nMsgType, const char* pMsg, int nMsgSize,
                                                void* pUser)
{
    if (!m_pFrame->accepts(nMsgType, pUser))
        return;
    switch (nMsgType) {
    case VXP2P_MSG_GET_CURRENT_WIFI_RESP:
        // The camera replaced its stored copy before raising the signal; a short reply left it
        // partly zero and is not taken.
        if (!ZQ_SettingsFrame::wholeReply(nMsgSize, sizeof(tag_MSG_GET_CURRENT_WIFI_RESP), "Wi-Fi settings"))
            return;
        takeRecordFromCamera();
        // Called after the record has been taken over, since from here on answered() lets
        // saveWifiInfo send it.
        m_pFrame->markAnswered();
        emit sig_update();
        break;
    case VXP2P_MSG_GET_WIFI_LIST_RESP:
        takeScanReply(pMsg, nMsgSize);
        emit sig_update();
        break;
    case VXP2P_MSG_SET_CURRENT_WIFI_RESP:
        emit sig_showTip(resultTip(ZQ_SettingsFrame::setResult(pMsg, nMsgSize)));
        break;
    default:
        break;
    }
}

// Reached through the queued sig_showTip, so the tip is not opened inside the message delivery.
void ZQ_DAS_WiFiSetWnd::slot_showTip(const QString& sMsg)
{
    ZQ_AppManager::Instance()->showTipDlg(sMsg);
}

// Renames the combo entries in place instead of refilling the lists, which keeps the current
// choices. fillLists has to come first, as it fetches the texts in the new language; later scan
// rows use them as well.
void ZQ_DAS_WiFiSetWnd::retranslateTheUI()
{
    ui->retranslateUi(this);
    fillLists();
    for (int i = 0; i < m_listAuthor.size() && i < ui->comboBox_author_p2p->count(); ++i)
        ui->comboBox_author_p2p->setItemText(i, m_listAuthor.at(i));
    for (int i = 0; i < m_listEncrypt.size() && i < ui->comboBox_encrypt_p2p->count(); ++i)
        ui->comboBox_encrypt_p2p->setItemText(i, m_listEncrypt.at(i));
}

void ZQ_DAS_WiFiSetWnd::changeEvent(QEvent* event)
{
    if (ZQ_SettingsFrame::isLanguageChange(event))
        retranslateTheUI();
    QWidget::changeEvent(event);
}
