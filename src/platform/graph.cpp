#include "platform/graph.h"

#include "platform/fonts.h"
#include "platform/xlabellayout.h"
#include "platform/yaxisscale.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QScatterSeries>
#include <QSet>
#include <QSplineSeries>
#include <QValueAxis>

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace vs {
namespace {

// One colour per set, repeating after ten: distinct on screen and on paper.
const std::array<QColor, 10>& setColours() {
    static const std::array<QColor, 10> colours = {
        QColor(0, 0, 192),   QColor(200, 0, 0),     QColor(0, 140, 0),   QColor(190, 0, 190),
        QColor(230, 120, 0), QColor(0, 150, 170),   QColor(120, 70, 20), QColor(90, 90, 90),
        QColor(130, 130, 0), QColor(100, 100, 230),
    };
    return colours;
}

QColor colourOf(int set) {
    return setColours()[std::size_t((set - 1) % int(setColours().size()))];
}

QFont chartFont(qreal points, bool bold = false) {
    return designFont(points, bold);
}

// Qt's chart texts are rich text: plain texts are escaped, so that a "<" or
// "&" in a title or label shows as itself.
QString rich(const QString& text) {
    return text.toHtmlEscaped();
}

// A chart's title on one line, or on two where one is too narrow: broken
// after the last word that fits, and the second line, when still too long,
// cut in its middle, so that what ends the title ("(Est 2)") stays in sight.
struct FittedTitle {
    QString rich;
    bool cut = false;  // some of the title is not shown
};

FittedTitle fitTitle(const QFontMetrics& metrics, const QString& text, int room) {
    room = std::max(room, 0);
    if (metrics.horizontalAdvance(text) <= room)
        return {rich(text), false};
    const QStringList words = text.split(u' ');
    QString first;
    int taken = 0;
    for (; taken < words.size(); ++taken) {
        const QString longer = taken == 0 ? words[0] : first + u' ' + words[taken];
        if (metrics.horizontalAdvance(longer) > room)
            break;
        first = longer;
    }
    if (taken == 0 || taken == words.size()) {
        const QString e = metrics.elidedText(text, Qt::ElideRight, room);
        return {e == QStringLiteral("\u2026") ? QString() : rich(e), true};
    }
    const QString rest = words.mid(taken).join(u' ');
    const QString second = metrics.elidedText(rest, Qt::ElideMiddle, room);
    return {QStringLiteral("<div align=\"center\">%1<br>%2</div>").arg(rich(first), rich(second)),
            second != rest};
}

// The category axis refuses two equal labels; a leading comment, which shows
// as nothing and costs no width, keeps each point's label apart.
QString uniqueLabel(const QString& richText, int point) {
    return QStringLiteral("<!--%1-->").arg(point) + richText;
}

}  // namespace

Graph::Graph(QWidget* parent, Build build) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Built with the control, the chart's scene is ready and a drawing only
    // fills it; a blank chart needs none, it paints its empty field itself.
    if (build == Build::WithControl) {
        ensureChart();
        m_view->hide();
    }
}

Graph::~Graph() = default;

void Graph::setDrawMode(int mode) {
    m_model.setDrawMode(mode);
    render();
}

void Graph::ensureChart() {
    if (m_chart)
        return;
    m_chart = new QChart;
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setBackgroundRoundness(0);
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_chart->setTitleFont(chartFont(8, true));
    m_chart->legend()->setAlignment(Qt::AlignRight);
    m_chart->legend()->setFont(chartFont(6.5));
    m_chart->legend()->setMarkerShape(QLegend::MarkerShapeRectangle);
    // Hidden until a drawing has room for it: hiding a legend full of
    // markers lays them all out once more.
    showLegend(false);

    m_axisX = new QCategoryAxis;
    m_axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_axisX->setLabelsFont(chartFont(6.5));
    m_axisX->setTitleFont(chartFont(7, true));
    // The labels are fitted to their room here (fitTexts), whole words on
    // two lines or upright; the chart's own cut would undo that.
    m_axisX->setTruncateLabels(false);
    m_axisY = new QValueAxis;
    m_axisY->setLabelsFont(chartFont(6.5));
    m_axisY->setTitleFont(chartFont(7, true));
    m_axisY->setLabelFormat(QStringLiteral("%.6g"));
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);

    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::Box);
    // Clicks belong to the control, not to the scene inside it.
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setGeometry(rect());
    m_view->viewport()->installEventFilter(this);
}

void Graph::dropSeries() {
    for (QAbstractSeries* s : m_series) {
        m_chart->removeSeries(s);
        delete s;
    }
    m_series.clear();
    m_seriesKind = -1;
}

void Graph::render() {
    // What shows is what was given up to now; later writes wait for the
    // next draw.
    m_shown = m_model;
    if (isBlank()) {
        if (m_view)
            m_view->hide();
        update();
        return;
    }
    ensureChart();
    const ChartModel& m = m_shown;
    if (m.kind() == ChartModel::Kind::Bar)
        renderBars(m);
    else
        renderXY(m);
    placeYAxis(YAxisScale::compute(m, height()));
    fitTexts();
    requestLayout();
    m_view->show();
    update();
}

void Graph::requestLayout() {
    // A chart out of sight is laid out when it comes into sight or when its
    // picture is taken (a grab or a print), not at each drawing: a hidden
    // page drawn again and again lays its charts out once.
    m_layoutPending = true;
    if (isVisible())
        layOutIfPending();
}

void Graph::layOutIfPending() {
    if (!m_layoutPending || isBlank())
        return;
    m_layoutPending = false;
    // The chart gets its size after everything is in: until then no change
    // lays anything out, so a first drawing lays the chart out once, at the
    // control's size (the view sizes its chart only when it is shown).
    if (m_chart->size() != QSizeF(size()))
        m_chart->resize(QSizeF(size()));
    // Laid out here rather than by the event loop, so that a grab or a print
    // shows the whole picture at once. Nothing to do when the drawing changed
    // no text, count or range.
    m_chart->layout()->activate();
    if (m_chart->legend()->isVisible())
        m_chart->legend()->layout()->activate();
}

void Graph::fitTexts() {
    const ChartModel& m = m_shown;
    const int w = width();
    const int h = height();
    auto fit = [](const QFontMetrics& metrics, const QString& text, int room) {
        const QString e = metrics.elidedText(text, Qt::ElideRight, std::max(room, 0));
        return e == QStringLiteral("\u2026") ? QString() : e;
    };
    // Each change below lays the chart out again at its next activation, so
    // only what differs from the chart's own is written.
    auto setTitle = [](QAbstractAxis* axis, const QString& text) {
        if (axis->titleText() != text)
            axis->setTitleText(text);
        if (axis->isTitleVisible() == text.isEmpty())
            axis->setTitleVisible(!text.isEmpty());
    };
    // The legend only where there is room for it beside the plot and for
    // every entry above the next.
    int entries = 0;
    for (int s = 1; s <= m.numSets(); ++s) entries += !m.legend(s).isEmpty();
    const int entryHeight = QFontMetrics(m_chart->legend()->font()).height() + 2;
    const bool legend = entries > 0 && w >= kLegendMinWidth &&
                        (h >= kLegendMinHeight || entries * entryHeight <= h - 40);
    std::optional<int> widestLegend;
    if (legend) {
        const QFontMetrics fm(m_chart->legend()->font());
        widestLegend = 0;
        for (int s = 1; s <= m.numSets(); ++s)
            widestLegend = std::max(*widestLegend, fm.horizontalAdvance(m.legend(s)));
    }

    // Texts are shortened here to the rooms the layout gives them.
    const int points = m.numPoints();
    std::vector<QString> labels;
    for (int p = 1; p <= points; ++p) labels.push_back(m.label(p));
    const QFontMetrics lfm(m_axisX->labelsFont());
    const XLabelLayout layout =
        XLabelLayout::compute(w, h, widestLegend, labels,
                              [&lfm](const QString& text) { return lfm.horizontalAdvance(text); });

    const FittedTitle title =
        fitTitle(QFontMetrics(m_chart->titleFont()), m.graphTitle(), layout.titleRoom);
    if (m_chart->title() != title.rich)
        m_chart->setTitle(title.rich);
    // What the title could not show whole, the pointer shows.
    setToolTip(title.cut ? m.graphTitle() : QString());
    setTitle(m_axisX, rich(fit(QFontMetrics(m_axisX->titleFont()), m.bottomTitle(),
                               layout.bottomTitleRoom)));
    setTitle(m_axisY,
             rich(fit(QFontMetrics(m_axisY->titleFont()), m.leftTitle(), layout.leftTitleRoom)));
    showLegend(legend);

    m_axisX->setLabelsAngle(layout.labels == XLabelLayout::Labels::Upright ? -90 : 0);
    auto shown = [&](const XLabelLayout::Shown& s) {
        if (s.secondLine)
            return rich(s.line) + QStringLiteral("<br>") + rich(*s.secondLine);
        return rich(fit(lfm, s.line, s.room));
    };
    // Only points with a label get a category (a grid line and the label at
    // the point); texts met before are kept apart by their point.
    std::vector<std::pair<QString, int>> categories;
    QSet<QString> used;
    for (int p = 1; p <= points; ++p) {
        const QString text = shown(layout.shown[std::size_t(p - 1)]);
        if (text.isEmpty())
            continue;
        const bool seen = used.contains(text);
        used.insert(text);
        categories.emplace_back(seen ? uniqueLabel(text, p) : text, p - 1);
    }
    // An axis without a single category is never laid out, and its title
    // ends over the chart's: when no label has room, one blank stands in.
    if (categories.empty() && points > 0)
        categories.emplace_back(QStringLiteral(" "), points - 1);
    if (categories != m_categories) {
        for (const QString& old : m_axisX->categoriesLabels()) m_axisX->remove(old);
        m_axisX->setStartValue(-0.5);
        for (const auto& [label, at] : categories) m_axisX->append(label, at);
        m_categories = std::move(categories);
    }
    m_axisX->setRange(-0.5, points - 0.5);
}

void Graph::showLegend(bool shown) {
    // A hidden legend is also detached: while attached, every new legend text
    // lays the whole chart out again, though nothing of it shows.
    QLegend* legend = m_chart->legend();
    if (legend->isVisible() == shown && legend->isAttachedToChart() == shown)
        return;
    if (shown) {
        legend->attachToChart();
        legend->show();
    } else {
        legend->hide();
        legend->detachFromChart();
    }
}

void Graph::placeYAxis(const YAxisScale& scale) {
    // The ticks first: every change of the range lays the axis out at once.
    if (scale.roundSteps) {
        m_axisY->setTickType(QValueAxis::TicksDynamic);
        m_axisY->setTickAnchor(scale.anchor);
        m_axisY->setTickInterval(scale.step);
    } else {
        m_axisY->setTickType(QValueAxis::TicksFixed);
        m_axisY->setTickCount(scale.tickCount);
    }
    m_axisY->setRange(scale.min, scale.max);
}

void Graph::renderXY(const ChartModel& m) {
    const int kind = int(m.kind());
    if (kind != m_seriesKind)
        dropSeries();
    m_seriesKind = kind;
    const int sets = m.numSets();
    while (int(m_series.size()) > sets) {
        QAbstractSeries* s = m_series.back();
        m_series.pop_back();
        m_chart->removeSeries(s);
        delete s;
    }
    while (int(m_series.size()) < sets) {
        QXYSeries* s = nullptr;
        switch (m.kind()) {
            case ChartModel::Kind::Scatter: {
                auto* sc = new QScatterSeries;
                sc->setMarkerSize(6);
                sc->setBorderColor(Qt::transparent);
                s = sc;
                break;
            }
            case ChartModel::Kind::Spline:
                s = new QSplineSeries;
                break;
            default:
                s = new QLineSeries;
                break;
        }
        const int set = int(m_series.size()) + 1;
        QPen pen(colourOf(set));
        pen.setWidthF(1.5);
        s->setPen(pen);
        s->setColor(colourOf(set));
        m_chart->addSeries(s);
        s->attachAxis(m_axisX);
        s->attachAxis(m_axisY);
        m_series.push_back(s);
    }
    const QList<QLegendMarker*> markers = m_chart->legend()->markers();
    for (int set = 1; set <= sets; ++set) {
        auto* s = static_cast<QXYSeries*>(m_series[std::size_t(set - 1)]);
        QList<QPointF> pts;
        pts.reserve(m.numPoints());
        for (int p = 1; p <= m.numPoints(); ++p)
            if (auto v = m.data(set, p))
                pts.append(QPointF(p - 1, *v));
        s->replace(pts);
        s->setName(rich(m.legend(set)));
        if (set - 1 < markers.size() && markers[set - 1]->isVisible() == m.legend(set).isEmpty())
            markers[set - 1]->setVisible(!m.legend(set).isEmpty());
    }
}

void Graph::renderBars(const ChartModel& m) {
    dropSeries();
    m_seriesKind = int(ChartModel::Kind::Bar);
    auto* bars = new QBarSeries;
    std::vector<int> shown;
    for (int set = 1; set <= m.numSets(); ++set) {
        bool any = false;
        for (int p = 1; p <= m.numPoints() && !any; ++p) any = m.data(set, p).has_value();
        if (!any)
            continue;
        shown.push_back(set);
        auto* b = new QBarSet(rich(m.legend(set)));
        b->setColor(colourOf(set));
        b->setBorderColor(colourOf(set));
        for (int p = 1; p <= m.numPoints(); ++p) b->append(m.data(set, p).value_or(0.0));
        bars->append(b);
    }
    m_chart->addSeries(bars);
    bars->attachAxis(m_axisX);
    bars->attachAxis(m_axisY);
    m_series.push_back(bars);
    const QList<QLegendMarker*> markers = m_chart->legend()->markers(bars);
    for (int i = 0; i < markers.size() && i < int(shown.size()); ++i)
        markers[i]->setVisible(!m.legend(shown[std::size_t(i)]).isEmpty());
}

void Graph::paintEvent(QPaintEvent*) {
    if (m_view && m_view->isVisible())
        return;
    // A blank chart: an empty white field in its frame.
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Graph::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!m_view)
        return;
    // The ticks follow the new height (a chart drawn before its window sized
    // it), and the texts come first, so that a shown view, which sizes its
    // chart at once, lays the chart out once.
    if (!isBlank()) {
        placeYAxis(YAxisScale::compute(m_shown, height()));
        fitTexts();
    }
    m_view->setGeometry(rect());
    if (!isBlank())
        requestLayout();
}

void Graph::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Laid out before its first painting rather than during it.
    layOutIfPending();
}

bool Graph::eventFilter(QObject* watched, QEvent* e) {
    // The scene is painted by the view: lay the chart out first.
    if (e->type() == QEvent::Paint && m_view && watched == m_view->viewport())
        layOutIfPending();
    return QWidget::eventFilter(watched, e);
}

void Graph::mouseReleaseEvent(QMouseEvent* e) {
    QWidget::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

void Graph::mouseDoubleClickEvent(QMouseEvent* e) {
    QWidget::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
}

}  // namespace vs
