#pragma once

#include "platform/chartmodel.h"

#include <QWidget>

#include <utility>
#include <vector>

class QAbstractSeries;
class QCategoryAxis;
class QChart;
class QChartView;
class QValueAxis;

namespace vs {

struct YAxisScale;

// The chart control of every chart in the program. Drawing routines write
// its properties one at a time (see ChartModel); writing draw mode 2 draws
// what was given so far, writing 1 blanks the chart. What is on screen
// changes only at those two writes. A new chart is blank and reads 1.
//
// Every setter throws the model's vs::Error for a value the chart refuses;
// the chart is then unchanged.
class Graph : public QWidget {
    Q_OBJECT
public:
    // When the Qt chart inside is built: at the first drawing, so that a
    // window of charts that are drawn later (or never) is made quickly; or
    // with the control, for a chart drawn as soon as its window is made.
    enum class Build { AtFirstDrawing, WithControl };

    explicit Graph(QWidget* parent = nullptr, Build build = Build::AtFirstDrawing);
    ~Graph() override;

    const ChartModel& model() const { return m_model; }
    // The model as at the last write of the draw mode: what the screen
    // shows. It differs from model() while writes wait for the next draw.
    const ChartModel& shown() const { return m_shown; }

    void setDataReset(int value) { m_model.setDataReset(value); }
    void setAuxiliary(int value) { m_model.setAuxiliary(value); }
    void setNumSets(int count) { m_model.setNumSets(count); }
    void setNumPoints(int count) { m_model.setNumPoints(count); }
    void setThisSet(int set) { m_model.setThisSet(set); }
    void setThisPoint(int point) { m_model.setThisPoint(point); }
    void setGraphData(double value) { m_model.setGraphData(value); }
    void setGraphData(const QString& text) { m_model.setGraphData(text); }
    void setLabelText(const QString& text) { m_model.setLabelText(text); }
    void setLabelText(double value) { m_model.setLabelText(value); }
    void setLegendText(const QString& text) { m_model.setLegendText(text); }
    void setGraphTitle(const QString& text) { m_model.setGraphTitle(text); }
    void setBottomTitle(const QString& text) { m_model.setBottomTitle(text); }
    void setLeftTitle(const QString& text) { m_model.setLeftTitle(text); }
    void setYAxisMax(double value) { m_model.setYAxisMax(value); }
    void setYAxisMax(const QString& text) { m_model.setYAxisMax(text); }
    void setYAxisMin(double value) { m_model.setYAxisMin(value); }
    void setYAxisMin(const QString& text) { m_model.setYAxisMin(text); }
    void setYAxisStyle(int style) { m_model.setYAxisStyle(style); }
    void setGraphType(int type) { m_model.setGraphType(type); }

    void setDrawMode(int mode);
    int drawMode() const { return m_model.drawMode(); }

    // True while the chart shows nothing (draw mode 1).
    bool isBlank() const { return m_model.drawMode() == ChartModel::kClear; }
    // The Qt chart that shows the last drawing; nullptr before the first.
    // Out of sight, it is laid out (its texts and lines placed) only when it
    // comes into sight or its picture is taken.
    QChart* chart() const { return m_chart; }

    // Below this size (pixels) a chart shows no legend, there is no room,
    // unless it is that wide and its entries fit its height one above the
    // other.
    static constexpr int kLegendMinWidth = 360;
    static constexpr int kLegendMinHeight = 200;

signals:
    void clicked();
    // The second pointer event: a double click.
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void ensureChart();
    void render();
    void renderXY(const ChartModel& m);
    void renderBars(const ChartModel& m);
    void placeYAxis(const YAxisScale& scale);
    void fitTexts();
    void requestLayout();
    void layOutIfPending();
    void showLegend(bool shown);
    void dropSeries();

    ChartModel m_model;
    ChartModel m_shown;  // as at the last write of the draw mode
    QChartView* m_view = nullptr;
    QChart* m_chart = nullptr;
    QCategoryAxis* m_axisX = nullptr;
    QValueAxis* m_axisY = nullptr;
    std::vector<QAbstractSeries*> m_series;
    int m_seriesKind = -1;
    bool m_layoutPending = false;
    // The x-axis categories as written: label and point.
    std::vector<std::pair<QString, int>> m_categories;
};

}  // namespace vs
