/*
 * Builds a dialog that holds one player window and forwards play, playlist and stop calls to it
 * for as long as that window exists.
 */
#include "playback/ZQMP4PlayerDlg.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QHideEvent>

#include "playback/MP4PlayerWnd.h"
#include "ui_ZQMP4PlayerDlg.h"

ZQMP4PlayerDlg::ZQMP4PlayerDlg(QWidget* parent) : QDialog(parent), ui(new Ui::ZQMP4PlayerDlg)
{
    ui->setupUi(this);
    initUI();
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
}

ZQMP4PlayerDlg::~ZQMP4PlayerDlg()
{
    // Deleting the child takes it out of widget_player, so Qt's later clean-up of the children
    // does not delete it again.
    delete m_pPlayerWnd;
    m_pPlayerWnd = nullptr;
}

void ZQMP4PlayerDlg::initUI()
{
    if (m_pPlayerWnd != nullptr)
        return;
    m_pPlayerWnd = new MP4PlayerWnd(ui->widget_player);
    // A layout the form already has is reused, because a widget can hold only one.
    QLayout* layout = ui->widget_player->layout();
    if (layout == nullptr)
        layout = new QHBoxLayout(ui->widget_player);
    layout->addWidget(m_pPlayerWnd);
}

void ZQMP4PlayerDlg::clearResource()
{
    delete m_pPlayerWnd;
    // The null pointer turns later calls into no-ops and lets initUI build a new window.
    m_pPlayerWnd = nullptr;
}

void ZQMP4PlayerDlg::startPlay(const QUrl& url)
{
    if (m_pPlayerWnd != nullptr)
        m_pPlayerWnd->startPlay(url);
}

void ZQMP4PlayerDlg::addToPlaylist(const QList<QUrl>& urls)
{
    if (m_pPlayerWnd != nullptr)
        m_pPlayerWnd->addToPlaylist(urls);
}

void ZQMP4PlayerDlg::stop()
{
    if (m_pPlayerWnd != nullptr)
        m_pPlayerWnd->stop();
}

void ZQMP4PlayerDlg::showList(bool show)
{
    if (m_pPlayerWnd != nullptr)
        m_pPlayerWnd->showList(show);
}

void ZQMP4PlayerDlg::closeEvent(QCloseEvent* event)
{
    // Closing a visible dialog also hides it, so stop() can run twice for one close.
    stop();
    QDialog::closeEvent(event);
}

void ZQMP4PlayerDlg::hideEvent(QHideEvent* event)
{
    stop();
    QDialog::hideEvent(event);
}
