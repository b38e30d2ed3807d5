#pragma once
// The media-framework player's picture: black behind the video, full screen by a double click,
// left by Escape, toggled by Alt+Enter (the keypad's Enter key).
#include <QVideoWidget>

class MP4VideoWidget : public QVideoWidget {
    Q_OBJECT
public:
    explicit MP4VideoWidget(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
