#pragma once

#include <cstddef>

// The statistics read their values through a visitor, visit(f) calling f
// for every value (or point) in the same order each time, so that a range
// of cells is read in place, never copied.
namespace vs::sheet::stats {

// The mean, with one correction pass so that values close together (prices
// near 1.2345) keep the digits in which they differ. 0 for no values.
template <class Visit>
double mean(const Visit& visit) {
    double s = 0;
    std::size_t n = 0;
    visit([&](double v) {
        s += v;
        ++n;
    });
    if (n == 0)
        return 0;
    const double m = s / double(n);
    double c = 0;
    visit([&](double v) { c += v - m; });
    return m + c / double(n);
}

// The least-squares line through the points visit(f) passes as f(x, y).
// With a constant the sums of squares are taken about the means, so the fit
// keeps the digits of small differences between large values; without one
// the line passes through the origin. A collinear x (all x equal with a
// constant, all x zero without) adds nothing to the model and gets the slope
// 0, as the spreadsheet's regression drops such a column: the line is then
// the mean of y (or 0).
struct Line {
    std::size_t points = 0;  // through which it was fitted
    double slope = 0;
    bool constant = true;
    bool collinear = false;
    double xMean = 0;
    double yMean = 0;

    double intercept() const { return constant ? yMean - slope * xMean : 0.0; }
    // The line's value at x, taken about the means.
    double at(double x) const { return constant ? yMean + slope * (x - xMean) : slope * x; }
};

template <class Visit>
Line fitLine(const Visit& points, bool constant) {
    Line line;
    line.constant = constant;
    double sx = 0;
    double sy = 0;
    double sxx = 0;
    double sxy = 0;
    std::size_t n = 0;
    points([&](double x, double y) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        ++n;
    });
    line.points = n;
    if (n == 0) {
        line.collinear = true;
        return line;
    }
    if (!constant) {
        if (sxx == 0) {
            line.collinear = true;
            return line;
        }
        line.slope = sxy / sxx;
        return line;
    }
    // The means as mean() takes them, both in one pass.
    const double mx = sx / double(n);
    const double my = sy / double(n);
    double cx = 0;
    double cy = 0;
    bool first = true;
    double x0 = 0;
    bool allEqual = true;
    points([&](double x, double y) {
        cx += x - mx;
        cy += y - my;
        if (first) {
            x0 = x;
            first = false;
        }
        allEqual = allEqual && x == x0;
    });
    line.xMean = mx + cx / double(n);
    line.yMean = my + cy / double(n);
    if (allEqual) {
        line.collinear = true;
        return line;
    }
    sxx = 0;
    sxy = 0;
    points([&](double x, double y) {
        const double dx = x - line.xMean;
        sxx += dx * dx;
        sxy += dx * (y - line.yMean);
    });
    line.slope = sxy / sxx;
    return line;
}

}  // namespace vs::sheet::stats
