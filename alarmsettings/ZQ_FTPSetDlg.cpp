#include "alarmsettings/ZQ_FTPSetDlg.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include "alarmsettings/ZQ_EmailSetDlg.h"
#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "remotesettings/ZQ_SettingsFrame.h"
#include "ui_ZQ_FTPSetDlg.h"

ZQ_FTPSetDlg::ZQ_FTPSetDlg(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::ZQ_FTPSetDlg>())
{
    ui->setupUi(this);
    // Without a camera every handler returns at once.
    makeFrame();
}

ZQ_FTPSetDlg::ZQ_FTPSetDlg(ZQ_Camera* camera, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ZQ_FTPSetDlg>()), m_pCamera(camera)
{
    ui->setupUi(this);
    makeFrame();
    m_pFrame->applyWindowFlags();
    initData();
    connectSlots();
    updateTheUI();
    setStyleSheet();
    initUI();
    ZQ_SettingsFrame::hidePassword(ui->lineEdit_p2p_password, ui->pushButton_showpwd, &m_bPasswordHidden);
    m_pFrame->connectMessages(this, &ZQ_FTPSetDlg::slot_recevieMsgCallBack);
}

ZQ_FTPSetDlg::~ZQ_FTPSetDlg()
{
    if (m_pCamera != nullptr)
        disconnect(m_pCamera, nullptr, this, nullptr);
}

void ZQ_FTPSetDlg::makeFrame()
{
    delete m_pFrame;
    m_pFrame = new ZQ_SettingsFrame(this, m_pCamera, *ZQ_SettingsFrame::variant("ZQ_FTPSetDlg"));
    m_pFrame->setAnswerIds({VXP2P_MSG_GET_FTP_INFO_RESP, VXP2P_MSG_SET_FTP_INFO_RESP});
    m_pFrame->setRedraw([this] { updateTheUI(); });
    // The record goes back whole: nothing is sent before the camera has delivered one.
    m_pFrame->gateUntilAnswered({ui->pushButton_p2p_save});
}

void ZQ_FTPSetDlg::initData()
{
    m_sServer.clear();
    m_sAccount.clear();
    m_sPassword.clear();
    m_sDir.clear();
    m_nPort = 0;
    m_sPort = QStringLiteral("0");
    slot_reloadData();
    m_sTitle = tr("FTP Setting");
    setWindowTitle(m_sTitle);
}

void ZQ_FTPSetDlg::connectSlots()
{
    connect(this, &ZQ_FTPSetDlg::sig_update, this, &ZQ_FTPSetDlg::updateTheUI, Qt::QueuedConnection);
    connect(this, &ZQ_FTPSetDlg::sig_showTip, this, &ZQ_FTPSetDlg::slot_showTip, Qt::QueuedConnection);
    connect(ui->pushButton_p2p_refresh, &QPushButton::pressed, this, &ZQ_FTPSetDlg::slot_btnRefreshClicked);
    connect(ui->pushButton_p2p_save, &QPushButton::pressed, this, &ZQ_FTPSetDlg::slot_btnSaveClicked);
    connect(ui->pushButton_showpwd, &QPushButton::pressed, this, &ZQ_FTPSetDlg::slot_btnShowPwdClicked);
}

void ZQ_FTPSetDlg::setStyleSheet()
{
    m_pFrame->applyStyle();
}

void ZQ_FTPSetDlg::initUI() {}

void ZQ_FTPSetDlg::clearResource() {}

void ZQ_FTPSetDlg::setCamera(ZQ_Camera* camera)
{
    if (m_pCamera != nullptr)
        disconnect(m_pCamera, nullptr, this, nullptr);
    m_pCamera = camera;
    makeFrame();
    m_pFrame->connectMessages(this, &ZQ_FTPSetDlg::slot_recevieMsgCallBack);
    slot_reloadData();
    emit sig_update();
}

void ZQ_FTPSetDlg::slot_reloadData()
{
    if (m_pCamera == nullptr)
        return;
    bool filled = false;
    // A copy under the camera's guard, which it does not hold while it delivers.
    m_stFtp = m_pCamera->getFtpInfoResp(&filled);
    const tag_MSG_GET_FTP_INFO_RESP& r = m_stFtp;
    m_sServer = ZQ_SettingsFrame::fieldText(r.svr, sizeof r.svr);
    m_sAccount = ZQ_SettingsFrame::fieldText(r.user, sizeof r.user);
    m_sPassword = ZQ_SettingsFrame::fieldText(r.pwd, sizeof r.pwd);
    m_sDir = ZQ_SettingsFrame::fieldText(r.dir, sizeof r.dir);
    m_nPort = r.port;
    m_sPort = QString::number(r.port);
    m_pFrame->acceptStoredCopy(filled);
}

void ZQ_FTPSetDlg::retranslateTheUI()
{
    ui->retranslateUi(this);
    setWindowTitle(m_sTitle);
}

void ZQ_FTPSetDlg::changeEvent(QEvent* event)
{
    if (ZQ_SettingsFrame::isLanguageChange(event))
        retranslateTheUI();
    QDialog::changeEvent(event);
}

void ZQ_FTPSetDlg::updateTheUI()
{
    ui->lineEdit_p2p_ftpServer->setText(m_sServer);
    ui->lineEdit_ftpServerPort->setText(QString::number(m_nPort));
    ui->lineEdit_p2p_username->setText(m_sAccount);
    ui->lineEdit_p2p_password->setText(m_sPassword);
    ui->lineEdit_p2p_path->setText(m_sDir);
}

void ZQ_FTPSetDlg::slot_showTip(const QString& sMsg)
{
    ZQ_AppManager::Instance()->showTipDlg(sMsg);
}

void ZQ_FTPSetDlg::slot_btnRefreshClicked()
{
    if (!m_pFrame->guardOnline())
        return;
    m_pFrame->request(ACTION_GET_FTP, QString());
}

void ZQ_FTPSetDlg::slot_loadDataFromUI()
{
    m_sServer = ui->lineEdit_p2p_ftpServer->text();
    m_sPort = ui->lineEdit_ftpServerPort->text();
    m_sAccount = ui->lineEdit_p2p_username->text();
    m_sPassword = ui->lineEdit_p2p_password->text();
    m_sDir = ui->lineEdit_p2p_path->text();
}

void ZQ_FTPSetDlg::slot_btnSaveClicked()
{
    if (!m_pFrame->answered())
        return;
    slot_loadDataFromUI();
    QString refused = ZQ_EmailSetDlg::checkAccount(m_sAccount, m_sPassword);
    if (refused.isEmpty() && !ZQ_Utils::IsNumber(m_sPort))
        refused = tr("Please input valid FTP port!");
    if (!refused.isEmpty()) {
        ZQ_AppManager::Instance()->showTipDlg(refused);
        return;
    }
    m_nPort = ZQ_EmailSetDlg::portNumber(m_sPort);
    if (!m_pFrame->guardOnline())
        return;
    tag_MSG_GET_FTP_INFO_RESP& r = m_stFtp;
    // Each field is written whole: a shorter text leaves no tail of the old one.
    ZQ_SettingsFrame::writeField(r.svr, sizeof r.svr, m_sServer);
    ZQ_SettingsFrame::writeField(r.user, sizeof r.user, m_sAccount);
    ZQ_SettingsFrame::writeField(r.pwd, sizeof r.pwd, m_sPassword);
    ZQ_SettingsFrame::writeField(r.dir, sizeof r.dir, m_sDir);
    r.port = m_nPort;
    // A copy goes out: the device layer may fill in defaults in what it is handed.
    tag_MSG_GET_FTP_INFO_RESP copy = m_stFtp;
    m_pFrame->send(VXP2P_MSG_SET_FTP_INFO, &copy, int(sizeof copy), tr("FTP information setting failed!"));
}

void ZQ_FTPSetDlg::slot_recevieMsgCallBack(const QString&, int nMsgType, const char* pMsg, int nMsgSize,
                                           void* pUser)
{
    if (!m_pFrame->accepts(nMsgType, pUser))
        return;
    if (nMsgType == VXP2P_MSG_SET_FTP_INFO_RESP) {
        emit sig_showTip(ZQ_SettingsFrame::setResult(pMsg, nMsgSize) == 0 ? tr("FTP information is set successfully!")
                                                                          : tr("FTP information setting failed!"));
        return;
    }
    // The camera stored the reply before raising the signal; a short one is not taken.
    if (!ZQ_SettingsFrame::wholeReply(nMsgSize, sizeof m_stFtp, "FTP settings"))
        return;
    slot_reloadData();
    emit sig_update();
}

void ZQ_FTPSetDlg::setPasswordButtonSelected(bool bSelected)
{
    ZQ_SettingsFrame::setPasswordButtonSelected(ui->pushButton_showpwd, bSelected);
}

void ZQ_FTPSetDlg::slot_btnShowPwdClicked()
{
    ZQ_SettingsFrame::togglePassword(ui->lineEdit_p2p_password, ui->pushButton_showpwd, &m_bPasswordHidden);
}

void ZQ_FTPSetDlg::slot_hidepwd()
{
    ZQ_SettingsFrame::hidePassword(ui->lineEdit_p2p_password, ui->pushButton_showpwd, &m_bPasswordHidden);
}
