#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "camera/ZQ_Camera.h"

class ZQ_DragIcon;

namespace Ui {
class CDeviceTreeRow;
}

// The row that draws one device item of the device tree: the camera's thumbnail (the drag
// handle, a ZQ_DragIcon laid over the form's icon label), name, connection status (red when
// connected, olive otherwise) and device ID or host address. It follows the camera's status
// signal, which the device SDK raises on its own thread and Qt delivers queued; redraws go through
// the queued sig_update so several changes in a row draw the latest state once per pass.
//
// The camera is not owned (the device manager keeps it) and is held in a QPointer: once its device
// is deleted and the camera destroyed, the row has no camera and its signals carry null.
// User-interface thread only.
class CDeviceTreeRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 50;
    static constexpr const char* kStyleFile = "device_row_item.css";

    explicit CDeviceTreeRow(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~CDeviceTreeRow() override;

    ZQ_Camera* getCamera() const { return m_pCamera.data(); }
    void setCamera(ZQ_Camera* camera);
    void reloadData();

    int connectStatus() const { return m_nConnectStatus; }
    ZQ_DragIcon* dragIcon() const { return m_pDragIcon; }
    Ui::CDeviceTreeRow* form() const { return m_pUi; }

signals:
    void sig_update();
    void sig_leftPressed(ZQ_Camera* camera, void* pUser);
    void sig_rightPressed(ZQ_Camera* camera, void* pUser);
    void sig_leftReleased(ZQ_Camera* camera, void* pUser);
    void sig_rightReleased(ZQ_Camera* camera, void* pUser);
    void sig_leftDoubleClicked(ZQ_Camera* camera, void* pUser);
    void sig_rightDoubleClicked(ZQ_Camera* camera, void* pUser);
    void sig_doubleClicked(ZQ_Camera* camera, void* pUser);

public slots:
    void updateTheUI();
    void slot_clicked() {}
    void slot_deviceStatusChange(const QString& sDID, int nActionType, int nStatus, void* pUser) {}
    void slot_cameraConnectStatusChanged(const QString& sDID, int nConnectStatus, void* pUser);
    void retranslateTheUI();
    void slot_didUpdateCameraInfo(void* pUser);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Ui::CDeviceTreeRow* m_pUi = nullptr;
    QPointer<ZQ_Camera> m_pCamera;
    int m_nConnectStatus = 0;
    QString m_sName;
    QString m_sDetail;
    QPixmap m_thumbnail;
    ZQ_DragIcon* m_pDragIcon = nullptr;  // child
};
