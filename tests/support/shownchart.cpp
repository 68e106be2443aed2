/*
 * Reads a Graph back through the Qt chart view inside it, as a word for the kind of its series or
 * as an image.
 */
#include "support/shownchart.h"

#include "platform/graph.h"

#include <QAbstractSeries>
#include <QChart>
#include <QChartView>

namespace vs::test {

QString shownKind(const Graph& graph) {
    const QChartView* view = graph.findChild<QChartView*>();
    // isHidden() rather than !isVisible(): a view whose window is not shown yet still reports its
    // kind.
    if (!view || view->isHidden() || !graph.chart())
        return QStringLiteral("blank");
    QString kind;
    for (const QAbstractSeries* s : graph.chart()->series()) {
        QString one;
        switch (s->type()) {
            case QAbstractSeries::SeriesTypeLine:
                one = QStringLiteral("line");
                break;
            case QAbstractSeries::SeriesTypeBar:
                one = QStringLiteral("bar");
                break;
            case QAbstractSeries::SeriesTypeScatter:
                one = QStringLiteral("scatter");
                break;
            case QAbstractSeries::SeriesTypeSpline:
                one = QStringLiteral("spline");
                break;
            // An area and a pie series both become "other", so together they do not count as
            // mixed.
            default:
                one = QStringLiteral("other");
                break;
        }
        // Line, line, bar returns "mixed" at the third series; the first one always passes, as
        // kind is still empty.
        if (!kind.isEmpty() && kind != one)
            return QStringLiteral("mixed");
        kind = one;
    }
    return kind.isEmpty() ? QStringLiteral("no series") : kind;
}

// grab() is not const, hence the non-const reference; it renders the widget even while it is
// hidden.
QImage picture(Graph& graph) {
    return graph.grab().toImage();
}

}  // namespace vs::test
