#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class ZQ_MonitorTopWgt;
}

// The overlay of a live cell, laid over the whole picture: along the top edge the recording icon,
// the camera's name and the connection and frame-rate text; at the middle of each edge one of the
// four pan-tilt arrows. The arrows are hidden until the cell shows them; their presses and releases
// leave as signals with the arrow's code, so the cell decides what to send to the camera.
//
// User-interface thread only.
class ZQ_MonitorTopWgt : public QWidget {
    Q_OBJECT
public:
    // Arrow codes of sig_buttonPressed / sig_buttonReleased.
    enum ArrowCode { ArrowUp = 0, ArrowDown = 1, ArrowLeft = 2, ArrowRight = 3 };

    explicit ZQ_MonitorTopWgt(QWidget* parent = nullptr);
    ~ZQ_MonitorTopWgt() override;

    // The recording icon.
    void showIcon(bool bShow);
    // The four arrows together.
    void showPTZ(bool bShow);
    // Empties every text and hides the recording icon.
    void clearUIText();
    // The recording icon's picture, scaled to the label's current size.
    void setIcon(QPixmap pixmap);
    void setCameraName(const QString& name);
    // The cell's link and frame-rate text ("N=1/1,P,FPS:25" or " FPS:25").
    void setFPSInfo(const QString& text);
    void setIconStyle(const QString& css);

    void initData() {}
    // The start-up state of the labels and arrows (the constructor applies it).
    void initUI();

signals:
    void sig_buttonPressed(int nButtonType);
    void sig_buttonReleased(int nButtonType);

private slots:
    void slot_btnUpClicked() { emit sig_buttonPressed(ArrowUp); }
    void slot_btnDownClicked() { emit sig_buttonPressed(ArrowDown); }
    void slot_btnLeftClicked() { emit sig_buttonPressed(ArrowLeft); }
    void slot_btnRightClicked() { emit sig_buttonPressed(ArrowRight); }
    void slot_btnUpReleased() { emit sig_buttonReleased(ArrowUp); }
    void slot_btnDownReleased() { emit sig_buttonReleased(ArrowDown); }
    void slot_btnLeftReleased() { emit sig_buttonReleased(ArrowLeft); }
    void slot_btnRightReleased() { emit sig_buttonReleased(ArrowRight); }

private:
    std::unique_ptr<Ui::ZQ_MonitorTopWgt> ui;
};
