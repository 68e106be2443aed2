#pragma once

#include <cstddef>

namespace vs::sheet::stats {

// The mean, with one correction pass so that values close together (prices
// near 1.2345) keep the digits in which they differ.
double mean(const double* v, std::size_t n);

// The least-squares line through n points. With a constant the sums of
// squares are taken about the means, so the fit keeps the digits of small
// differences between large values; without one the line passes through the
// origin. A collinear x (all x equal with a constant, all x zero without)
// adds nothing to the model and gets the slope 0, as the spreadsheet's
// regression drops such a column: the line is then the mean of y (or 0).
struct Line {
    double slope = 0;
    bool constant = true;
    bool collinear = false;
    double xMean = 0;
    double yMean = 0;

    double intercept() const { return constant ? yMean - slope * xMean : 0.0; }
    // The line's value at x, taken about the means.
    double at(double x) const { return constant ? yMean + slope * (x - xMean) : slope * x; }
};

Line fitLine(const double* x, const double* y, std::size_t n, bool constant);

}  // namespace vs::sheet::stats
