/*
 * Keeps a chart's values in one flat vector, set after set, with a label for each point and a
 * legend for each set. Setters that check their argument do so before storing it, so a refused
 * write leaves the model as it was. Values, labels and legends land at the current set or point,
 * which has to be chosen first; resizing keeps both within the new counts. yRange works out the
 * axis afresh on each call.
 */
#include "platform/chartmodel.h"

#include "platform/errors.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vs {
namespace {

constexpr const char* kInvalid = "Invalid property value";

// The chart's refusal, naming the property and the value it was given.
void require(bool ok, const char* role, int value) {
    if (!ok)
        throw ChartPropertyError(std::string(kInvalid) + " (" + role + " " + std::to_string(value) +
                                 ")");
}

double finite(double value, const char* role) {
    if (!std::isfinite(value))
        throw NotFiniteError(std::string(kInvalid) + " (" + role + ")");
    return value;
}

}  // namespace

void ChartModel::setDataReset(int value) {
    require(value == kResetAll, "data reset", value);
    // Filling instead of clearing keeps the three vectors at the sizes the index arithmetic relies
    // on.
    std::fill(m_data.begin(), m_data.end(), std::nullopt);
    std::fill(m_labels.begin(), m_labels.end(), QString());
    std::fill(m_legends.begin(), m_legends.end(), QString());
}

void ChartModel::setAuxiliary(int value) {
    require(value == 0 || value == 1, "auxiliary flag", value);
    m_auxiliary = value;
}

void ChartModel::resize(int sets, int points) {
    std::vector<std::optional<double>> data(std::size_t(sets) * std::size_t(points));
    // index() still counts with the old m_points, while the target position uses the new count, so
    // the members may change only after this copy. Going from 2 sets of 3 points to 2 sets of 4
    // moves set 2, point 1 from index 3 to index 4.
    for (int s = 1; s <= std::min(sets, m_sets); ++s)
        for (int p = 1; p <= std::min(points, m_points); ++p)
            data[std::size_t((s - 1) * points + (p - 1))] = m_data[std::size_t(index(s, p))];
    m_data = std::move(data);
    // Texts past a smaller count are lost; growing again brings back empty ones.
    m_labels.resize(std::size_t(points));
    m_legends.resize(std::size_t(sets));
    m_sets = sets;
    m_points = points;
    m_thisSet = std::min(m_thisSet, sets);
    m_thisPoint = std::min(m_thisPoint, points);
}

void ChartModel::setNumSets(int count) {
    require(count >= 1 && count <= kMaxCount, "number of sets", count);
    resize(count, m_points);
}

void ChartModel::setNumPoints(int count) {
    require(count >= 1 && count <= kMaxCount, "number of points", count);
    resize(m_sets, count);
}

void ChartModel::setThisSet(int set) {
    require(set >= 1 && set <= m_sets, "current set", set);
    m_thisSet = set;
}

void ChartModel::setThisPoint(int point) {
    require(point >= 1 && point <= m_points, "current point", point);
    m_thisPoint = point;
}

void ChartModel::setGraphData(double value) {
    m_data[std::size_t(index(m_thisSet, m_thisPoint))] = finite(value, "data value");
}

void ChartModel::setGraphData(const QString& text) {
    setGraphData(num::strictNumber(text));
}

std::optional<double> ChartModel::data(int set, int point) const {
    // Reading outside the counts gives nothing, whereas setThisSet and setThisPoint throw.
    if (set < 1 || set > m_sets || point < 1 || point > m_points)
        return std::nullopt;
    return m_data[std::size_t(index(set, point))];
}

bool ChartModel::hasData() const {
    return std::any_of(m_data.begin(), m_data.end(), [](const auto& v) { return v.has_value(); });
}

void ChartModel::setLabelText(const QString& text) {
    m_labels[std::size_t(m_thisPoint - 1)] = text;
}

void ChartModel::setLabelText(double value) {
    setLabelText(num::plainText(finite(value, "point label")));
}

void ChartModel::setLegendText(const QString& text) {
    m_legends[std::size_t(m_thisSet - 1)] = text;
}

QString ChartModel::label(int point) const {
    return point >= 1 && point <= m_points ? m_labels[std::size_t(point - 1)] : QString();
}

QString ChartModel::legend(int set) const {
    return set >= 1 && set <= m_sets ? m_legends[std::size_t(set - 1)] : QString();
}

void ChartModel::setYAxisMax(double value) {
    m_yMax = finite(value, "y-axis maximum");
}
void ChartModel::setYAxisMax(const QString& text) {
    setYAxisMax(num::strictNumber(text));
}
void ChartModel::setYAxisMin(double value) {
    m_yMin = finite(value, "y-axis minimum");
}
void ChartModel::setYAxisMin(const QString& text) {
    setYAxisMin(num::strictNumber(text));
}

void ChartModel::setYAxisStyle(int style) {
    require(style == kAutomaticRange || style == kGivenRange, "y-axis style", style);
    m_yStyle = style;
}

void ChartModel::setDrawMode(int mode) {
    require(mode == kClear || mode == kDraw, "draw mode", mode);
    m_drawMode = mode;
}

void ChartModel::setGraphType(int type) {
    require(type >= 0 && type < kGraphTypes, "graph type", type);
    m_graphType = type;
}

ChartModel::Range ChartModel::yRange() const {
    // Both limits start at 0, so style 2 without limits also takes the data's range.
    if (m_yStyle == kGivenRange && m_yMax > m_yMin)
        return {m_yMin, m_yMax, false};
    // A given range that is empty or upside down is no range: fall back to
    // the data's own, so the chart still shows every point.
    bool any = false;
    double lo = 0;
    double hi = 0;
    for (const auto& v : m_data) {
        if (!v)
            continue;
        // The first value sets both ends; otherwise the starting 0 would be drawn into a range
        // such as 40 to 60.
        lo = any ? std::min(lo, *v) : *v;
        hi = any ? std::max(hi, *v) : *v;
        any = true;
    }
    if (!any)
        return {0, 1, true};
    // Equal values, or ones apart only by rounding, would give an axis without height. The range
    // grows on both sides by 5 percent of the maximum's size, but by at least 1: values all at 200
    // give 190 to 210, and values all at 3 give 2 to 4.
    if (hi - lo <= std::max(std::fabs(hi), 1.0) * 1e-12) {
        const double pad = std::max(std::fabs(hi) * 0.05, 1.0);
        return {lo - pad, hi + pad, true};
    }
    return {lo, hi, true};
}

}  // namespace vs
