#pragma once
// A ruler of numbered units with ticks, carrying movable markers (separators), each on one unit.
// As constructed it is a horizontal day ruler: 240 units, ten per hour, labelled 0 to 24 on every
// tenth tick, with one red marker on unit 56 that the user can drag to another unit. It also has a
// vertical form, a scale bar drawn from a rectangle of its own, and a record of the last marker
// change; those are reached through its methods only. User-interface thread only.

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QPainter;

typedef struct _tagSEPERATOR_TYPE {
    int nPos;            // the unit the marker stands on
    int nFlags;          // bit 0: fixed, cannot be grabbed
    int nID;
    QColor lineColor;    // outline in the vertical ruler
    QColor fillColor;    // fill of the marker box
    int nValue2;         // three values kept for the caller
    int nValue3;
    long lValue;
} SEPERATOR_TYPE;

// The last marker change: code 1 a drag ended on another unit, 2 the pointer reached another unit
// during a drag.
struct ZQTimeTickNotify {
    int nReserved;
    int nCode;
    long lStyle;
    int nID;
    int nNewPos;
    int nOldPos;
    int nValue5;
    int nValue6;
};

class ZQTimeTickWgt : public QWidget {
    Q_OBJECT
public:
    enum Style { StyleVertical = 1, StyleHorizontal = 2, StyleTop = 4, StyleBottom = 8 };

    explicit ZQTimeTickWgt(QWidget* parent = nullptr);
    ~ZQTimeTickWgt() override;

    bool Create(long, const QRect&, void*, int) { return true; }
    bool SetMargin(int margin);
    bool SetBackGroundColor(QColor c);
    bool SetMilimeterLineColor(QColor c);
    bool SetTextColor(QColor c);
    bool SetSeperatorSize(int size);
    bool SetMilimeterPixel(int pixels);
    bool SetStartSeperateSize(int offset);
    bool SetScrollPos(long pos);
    bool SetStyle(long style);
    bool SetMessageTarget(void* target);
    bool SetRect(int minx, int miny, int maxx, int maxy);
    bool SetRect(QRect rect);

    bool AddSeperator(int position, int id, int flags, long value, QColor lineColour, QColor fillColour, int value2,
                      int value3);
    SEPERATOR_TYPE* GetSeperator(int id) const;
    int DeleteSeperator(int id);
    int DeleteAllSeperator();

    int GetClientPixelFromPos(int unit) const;
    int GetMostPos(QPoint point) const;
    int SeperatorHitTest(QPoint point) const;
    int SetCursorClipRect() const { return m_nGrabbedID; }
    bool SendParentNotifyMessage(int code, int id, int newUnit, int oldUnit, int value5, int value6);

    // For tests and callers: the state the Parts of this widget describe.
    const QList<SEPERATOR_TYPE*>& seperators() const { return m_seperators; }
    const ZQTimeTickNotify& notifyRecord() const { return m_notify; }
    int milimeterPixel() const { return m_nMilimeterPixel; }
    int seperatorSize() const { return m_nSeperatorSize; }
    bool isDragging() const { return m_bDragging; }

    bool OnEraseBkgnd(QPainter* painter);
    void DraggingSeperator(QPainter* painter, int id, QPoint point);

signals:
    void sig_cursorRelease();

public slots:
    void DrawHRuler(QPainter* painter);
    void DrawVRuler(QPainter* painter);
    void DrawHSeperator(QPainter* pDC, SEPERATOR_TYPE* pSep);
    void DrawVSeperator(QPainter* painter, SEPERATOR_TYPE* pSep);
    void DrawScale1(QPainter* pPainter);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool isVertical() const { return (m_lStyle & StyleVertical) != 0; }
    bool isHorizontal() const { return !isVertical() && (m_lStyle & StyleHorizontal) != 0; }
    void clearBand(QPainter* painter, int unit);

    QPoint m_pressPoint;
    QPoint m_currentPoint;
    int m_nMinX = 0, m_nMinY = 0, m_nMaxX = 200, m_nMaxY = 40;  // the scale bar's corners
    int m_nScaleHidden = 0;
    bool m_bButtonDown = false;
    bool m_bDragging = false;
    int m_nGrabbedID = -1;
    int m_nGrabbedPos = -1;
    int m_nLastDragPos = -1;
    long m_lStyle = StyleHorizontal | StyleBottom;
    QColor m_backColor = QColor(200, 200, 255);
    QColor m_lineColor = Qt::black;
    QColor m_textColor = Qt::black;
    int m_nStartOffset = 10;
    int m_nMargin = 240;
    int m_nMilimeterPixel = 3;
    int m_nSeperatorSize = 3;
    long m_lScrollPos = 0;
    QList<SEPERATOR_TYPE*> m_seperators;  // owned
    void* m_pMessageTarget = nullptr;     // kept, not used
    ZQTimeTickNotify m_notify{};
};
