/*
 * Gives each declared member of the player a body with no effect, so callers can link against and
 * connect to it. No state passes between the methods, and they may be called in any order and any
 * number of times.
 */
#include "liveview/ZQ_SDVideoPlayer.h"

// The index is dropped, so players built with different indexes behave alike.
ZQ_SDVideoPlayer::ZQ_SDVideoPlayer(int index, QWidget* parent) : QWidget(parent) { Q_UNUSED(index); }

ZQ_SDVideoPlayer::~ZQ_SDVideoPlayer() = default;

// The pointer is not kept: getCamera answers null even straight after setCamera, so callers must
// test its result.
void ZQ_SDVideoPlayer::setCamera(ZQ_Camera*) {}
ZQ_Camera* ZQ_SDVideoPlayer::getCamera() { return nullptr; }
void ZQ_SDVideoPlayer::loadControlBar() {}
void ZQ_SDVideoPlayer::loadLayout() {}
void ZQ_SDVideoPlayer::initData() {}
void ZQ_SDVideoPlayer::initUI() {}
void ZQ_SDVideoPlayer::clearResource() {}
void ZQ_SDVideoPlayer::changeBordColor(bool) {}

// The 0 is a constant, not a report that video or audio started or a picture was taken.
int ZQ_SDVideoPlayer::startVideo() { return 0; }
int ZQ_SDVideoPlayer::stopVideo() { return 0; }
int ZQ_SDVideoPlayer::startAudio() { return 0; }
int ZQ_SDVideoPlayer::stopAuido() { return 0; }
int ZQ_SDVideoPlayer::snapOnePicture() { return 0; }

void ZQ_SDVideoPlayer::slot_btnPlayVideoClicked() {}
void ZQ_SDVideoPlayer::slot_btnAudioClicked() {}
void ZQ_SDVideoPlayer::slot_btnSnapPictureClicked() {}
void ZQ_SDVideoPlayer::slot_btnMiddlePlayClicked() {}
// The data pointers are neither read nor stored, so null or short-lived buffers make no difference
// here.
void ZQ_SDVideoPlayer::slot_recevieStreamCallBack(const QString&, const char*, int, void*) {}
void ZQ_SDVideoPlayer::slot_recevieMsgCallBack(const QString&, int, const char*, int, void*) {}
void ZQ_SDVideoPlayer::slot_recevieEventCallBack(const QString&, int, const char*, int, void*) {}
void ZQ_SDVideoPlayer::slot_deviceStatusChange(const QString&, int, int, void*) {}
void ZQ_SDVideoPlayer::slot_receiveOneVideoFrame(const QString&, int, const char*, int, int, int, int, void*) {}
void ZQ_SDVideoPlayer::slot_getOneImage(const QString&, const char*, int, void*) {}
void ZQ_SDVideoPlayer::slot_cameraConnectStatusChanged(const QString&, int, void*) {}
void ZQ_SDVideoPlayer::slot_hideCtrlBar() {}

// The base class is not called. Qt hands a mouse event over as accepted, so a press that lands
// here does not travel on to the parent widget.
void ZQ_SDVideoPlayer::mousePressEvent(QMouseEvent*) {}
void ZQ_SDVideoPlayer::mouseReleaseEvent(QMouseEvent*) {}
void ZQ_SDVideoPlayer::mouseDoubleClickEvent(QMouseEvent*) {}
void ZQ_SDVideoPlayer::mouseMoveEvent(QMouseEvent*) {}
void ZQ_SDVideoPlayer::enterEvent(QEvent*) {}
void ZQ_SDVideoPlayer::leaveEvent(QEvent*) {}
void ZQ_SDVideoPlayer::paintEvent(QPaintEvent*) {}
void ZQ_SDVideoPlayer::resizeEvent(QResizeEvent*) {}
void ZQ_SDVideoPlayer::closeEvent(QCloseEvent*) {}
void ZQ_SDVideoPlayer::showEvent(QShowEvent*) {}
void ZQ_SDVideoPlayer::hideEvent(QHideEvent*) {}
void ZQ_SDVideoPlayer::changeEvent(QEvent*) {}
