/*
 * Keeps a copy of one camera's name, device ID, connection status and thumbnail, and draws the row
 * from that copy. reloadData fills the copy without drawing and updateTheUI draws without asking
 * the camera, so a change needs both, in that order. Most paths draw by emitting sig_update, which
 * is queued to updateTheUI. The constructor reads the camera but does not listen to it: setCamera
 * makes those connections.
 */
#include "devicetree/CDeviceTreeRow.h"

#include <QDir>
#include <QEvent>
#include <QMouseEvent>

#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "devicetree/ZQ_DragIcon.h"
#include "ui_CDeviceTreeRow.h"

CDeviceTreeRow::CDeviceTreeRow(ZQ_Camera* camera, QWidget* parent)
    : QWidget(parent), m_pUi(new Ui::CDeviceTreeRow), m_pCamera(camera)
{
    m_pUi->setupUi(this);
    // Set here because the queued redraw at the end of the constructor waits for the event loop.
    if (m_pCamera != nullptr)
        m_pUi->label_name->setText(m_pCamera->getDeviceInfo().name);
    setFixedHeight(kRowHeight);
    connect(this, &CDeviceTreeRow::sig_update, this, &CDeviceTreeRow::updateTheUI, Qt::QueuedConnection);
    reloadData();
    // Made after setupUi, so that it stacks above the form's widgets, and after reloadData, so
    // that the thumbnail is already read.
    m_pDragIcon = new ZQ_DragIcon(m_thumbnail, this);
    m_pDragIcon->setGeometry(0, 5, 40, 40);
    ZQ_Utils::SetWidgetCSSStyle(this, ZQ_AppManager::getStyleDir() + QDir::separator() + kStyleFile, true);
    emit sig_update();
}

CDeviceTreeRow::~CDeviceTreeRow()
{
    delete m_pUi;
}

void CDeviceTreeRow::setCamera(ZQ_Camera* camera)
{
    // A null camera is ignored: the row keeps the camera it has.
    if (camera == nullptr)
        return;
    // Dropping the old connections first also keeps a second call with the same camera from
    // connecting the slots twice.
    if (ZQ_Camera* previous = m_pCamera.data())
        disconnect(previous, nullptr, this, nullptr);
    m_pCamera = camera;
    // Raised on a device-SDK thread: the automatic connection queues it to this thread.
    connect(camera, &ZQ_Camera::sig_cameraConnectStatusChanged, this,
            &CDeviceTreeRow::slot_cameraConnectStatusChanged);
    connect(camera, &ZQ_Camera::sig_updateCameraInfo, this, &CDeviceTreeRow::slot_didUpdateCameraInfo);
    reloadData();
    emit sig_update();
}

void CDeviceTreeRow::reloadData()
{
    // Without a camera the last values stay, so the row goes on showing them.
    if (m_pCamera == nullptr)
        return;
    m_sName = m_pCamera->getDeviceInfo().name;
    m_sDetail = m_pCamera->getDeviceInfo().did;
    m_nConnectStatus = m_pCamera->getStatus(CAMERA_STATUS_CONNECT);
    m_thumbnail = QPixmap::fromImage(m_pCamera->getDeviceImage());
    // Still null during the constructor's own call.
    if (m_pDragIcon != nullptr)
        m_pDragIcon->m_pCamera = m_pCamera.data();
}

void CDeviceTreeRow::updateTheUI()
{
    m_pUi->label_name->setText(m_sName);
    m_pUi->label_status->setText(ZQ_AppManager::GetDeviceStatusStringByValue(m_nConnectStatus));
    m_pUi->label_detail->setText(m_sDetail);
    m_pUi->label_status->setStyleSheet(m_nConnectStatus == CAMERA_CONNECT_OK
                                           ? QStringLiteral("color:rgb(255,0,0);font-size:10px;")
                                           : QStringLiteral("color:rgb(139,139,76);font-size:10px;"));
    if (m_pDragIcon != nullptr)
        m_pDragIcon->SetPixmap(m_thumbnail);
}

void CDeviceTreeRow::slot_cameraConnectStatusChanged(const QString& sDID, int nConnectStatus, void* pUser)
{
    // The pointer sent along must be the row's present camera; a status still queued from a
    // replaced one is dropped.
    if (m_pCamera == nullptr || pUser != static_cast<void*>(m_pCamera.data()))
        return;
    m_nConnectStatus = nConnectStatus;
    // Any other status changes the status label alone; name, ID and thumbnail stay as last read.
    if (nConnectStatus == CAMERA_CONNECT_OK)
        reloadData();  // name, address and a thumbnail the camera refreshed on connecting
    emit sig_update();
}

void CDeviceTreeRow::slot_didUpdateCameraInfo(void*)
{
    reloadData();
    updateTheUI();
}

void CDeviceTreeRow::retranslateTheUI()
{
    m_pUi->retranslateUi(this);
    updateTheUI();
}

void CDeviceTreeRow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit sig_rightPressed(m_pCamera.data(), this);
    else if (event->button() == Qt::LeftButton)
        emit sig_leftPressed(m_pCamera.data(), this);
    QWidget::mousePressEvent(event);
}

void CDeviceTreeRow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit sig_leftReleased(m_pCamera.data(), this);
    else
        emit sig_rightReleased(m_pCamera.data(), this);
    QWidget::mouseReleaseEvent(event);
}

void CDeviceTreeRow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler called below passes a double click on to mousePressEvent, so the pressed
    // signal follows the double-click signal.
    if (event->button() == Qt::RightButton)
        emit sig_rightDoubleClicked(m_pCamera.data(), this);
    else if (event->button() == Qt::LeftButton)
        emit sig_leftDoubleClicked(m_pCamera.data(), this);
    QWidget::mouseDoubleClickEvent(event);
}

void CDeviceTreeRow::enterEvent(QEvent* event)
{
    // Reading again when the pointer enters picks up changes that no signal announced, such as a
    // new thumbnail, before a drag can start.
    reloadData();
    emit sig_update();
    QWidget::enterEvent(event);
}

void CDeviceTreeRow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Retranslating can put the form's own texts back into the labels, so the camera's values
        // are drawn again afterwards.
        m_pUi->retranslateUi(this);
        updateTheUI();
    }
    QWidget::changeEvent(event);
}
