#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace vs {

// What a chart has been given, property by property, as the drawing
// routines write it: counts, the current set and point, data values, point
// labels, legend texts, titles, the y-axis settings, the draw mode and the
// graph type. Plain data: the Graph widget draws a copy of it when the draw
// mode is written.
//
// A write the chart refuses throws a vs::Error for the caller's trap: a
// data value or axis limit given as a text that is no number throws
// ConversionError; a value outside a property's range throws
// ChartPropertyError; a value that is not finite throws NotFiniteError.
class ChartModel {
public:
    // The kinds of chart, in graph-type order.
    enum class Kind { Line = 0, Bar = 1, Scatter = 2, Spline = 3 };
    static constexpr int kGraphTypes = 4;
    static constexpr int kMaxCount = 1000;

    // Data reset: 9 clears every data value, point label and legend text,
    // and nothing else.
    static constexpr int kResetAll = 9;
    void setDataReset(int value);

    // The auxiliary flag (0 or 1); kept, drawn no differently.
    void setAuxiliary(int value);
    int auxiliary() const { return m_auxiliary; }

    // Numbers of sets and points (1 to kMaxCount). Values already given keep
    // their set and point; the current set and point stay within the counts.
    void setNumSets(int count);
    void setNumPoints(int count);
    int numSets() const { return m_sets; }
    int numPoints() const { return m_points; }

    // The set and point the next value, label or legend text applies to.
    void setThisSet(int set);
    void setThisPoint(int point);
    int thisSet() const { return m_thisSet; }
    int thisPoint() const { return m_thisPoint; }

    // The current set's value at the current point: a finite number, or a
    // text that spells one ("1,234.5" as the price format shows it).
    void setGraphData(double value);
    void setGraphData(const QString& text);
    // 1-based; nullopt where nothing was given since the last data reset.
    std::optional<double> data(int set, int point) const;
    bool hasData() const;

    // Point label of the current point (a number shows as its plain text)
    // and legend text of the current set.
    void setLabelText(const QString& text);
    void setLabelText(double value);
    void setLegendText(const QString& text);
    QString label(int point) const;
    QString legend(int set) const;

    void setGraphTitle(const QString& text) { m_graphTitle = text; }
    void setBottomTitle(const QString& text) { m_bottomTitle = text; }
    void setLeftTitle(const QString& text) { m_leftTitle = text; }
    QString graphTitle() const { return m_graphTitle; }
    QString bottomTitle() const { return m_bottomTitle; }
    QString leftTitle() const { return m_leftTitle; }

    // Limits of the y-axis, used under style 2: numbers or numeric texts.
    void setYAxisMax(double value);
    void setYAxisMax(const QString& text);
    void setYAxisMin(double value);
    void setYAxisMin(const QString& text);
    double yAxisMax() const { return m_yMax; }
    double yAxisMin() const { return m_yMin; }

    // 1: automatic range; 2: the range given by the limits.
    static constexpr int kAutomaticRange = 1;
    static constexpr int kGivenRange = 2;
    void setYAxisStyle(int style);
    int yAxisStyle() const { return m_yStyle; }

    // 1: clear (blank chart); 2: draw what has been given. Reads back the
    // value last written; a new chart reads 1.
    static constexpr int kClear = 1;
    static constexpr int kDraw = 2;
    void setDrawMode(int mode);
    int drawMode() const { return m_drawMode; }

    // 0 to kGraphTypes - 1; a number past the last kind is refused.
    void setGraphType(int type);
    int graphType() const { return m_graphType; }
    Kind kind() const { return Kind(m_graphType); }

    // The y range a drawing uses. Under style 2 the given limits, as long as
    // the maximum lies above the minimum; otherwise (and under style 1) the
    // range of the data, widened when it is a single value.
    struct Range {
        double min = 0;
        double max = 1;
        bool automatic = true;
    };
    Range yRange() const;

private:
    int index(int set, int point) const { return (set - 1) * m_points + (point - 1); }
    void resize(int sets, int points);

    int m_auxiliary = 1;
    int m_sets = 1;
    int m_points = 5;
    int m_thisSet = 1;
    int m_thisPoint = 1;
    std::vector<std::optional<double>> m_data = std::vector<std::optional<double>>(5);
    std::vector<QString> m_labels = std::vector<QString>(5);
    std::vector<QString> m_legends = std::vector<QString>(1);
    QString m_graphTitle;
    QString m_bottomTitle;
    QString m_leftTitle;
    double m_yMax = 0;
    double m_yMin = 0;
    int m_yStyle = kAutomaticRange;
    int m_drawMode = kClear;
    int m_graphType = 0;
};

}  // namespace vs
