#pragma once

#include <QBrush>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>

// The 672 cells of the week grid, one byte each (0 clear, 1 selected); index day * 96 + quarter.
struct ModelInfo {
    uint8_t cells[7 * 96] = {};
};

// The weekly schedule grid: seven rows (Sunday on top) of 96 quarter hours (midnight on the left).
// A left drag selects cells, a right drag clears them. The forms that embed it exchange the week
// through m_nWeekMask: they write it and call setData(), or call getData() and read it.
class PlanRecordWgt : public QWidget {
    Q_OBJECT
public:
    explicit PlanRecordWgt(QWidget* parent = nullptr);

    // Cells -> m_nWeekMask and m_sDayPlan (seven strings of 96 "0"/"1", Sunday first).
    void getData();
    // m_nWeekMask -> cells; repaints.
    void setData();
    // Every cell selected or clear; the masks change only with the next getData().
    void selectAll(bool select);

    void set15MinutesFlag(int day, int quarter, bool flag);
    bool get15MinutesItemSelectedFlag(int day, int quarter) const;

    void DrawTableRect(QPainter* painter, QRect rect, ModelInfo* model);
    void DrawModle(QPainter* painter, QRect rect, ModelInfo* model);
    void DrawTableData(QPainter* painter, QRect rect, ModelInfo* model);
    void DrawTableField(QPainter* painter, QPoint point, QRect rect, ModelInfo* model, bool fill);
    void DrawAllItem(QPainter* painter, QPoint from, QPoint to, QRect rect, ModelInfo* model, bool fill);
    void DrawSnapItems(QPainter* painter, QRect area, QRect rect, ModelInfo* model, bool fill);

    const ModelInfo& model() const { return m_model; }
    QString dayPlan(int day) const { return day >= 0 && day < 7 ? m_sDayPlan[day] : QString(); }

    // Slot of a cell in a W x H rectangle; an empty rectangle when the slots have no size.
    static QRect slotRect(int day, int quarter, int width, int height);

    int32_t m_nWeekMask[21] = {};

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool inActiveArea(QPoint p) const;

    ModelInfo m_model;
    QString m_sDayPlan[7];
    QBrush m_selectedBrush{Qt::green};
    QBrush m_clearBrush{Qt::gray};
    QRect m_paintRect;
    QPoint m_pressPoint;
    QPoint m_currentPoint;
    // A drag with another button before any left or right press selects, like a left drag.
    bool m_fill = true;
};
