/*
 * Works out a mean and a least-squares line over plain arrays of doubles. With a constant the fit
 * takes both means from mean() and sums about them; without one it sums the raw products through
 * the origin.
 */
#include "sheet/stats.h"

namespace vs::sheet::stats {

double mean(const double* v, std::size_t n) {
    if (n == 0)
        return 0;
    double s = 0;
    for (std::size_t i = 0; i < n; ++i) s += v[i];
    double m = s / double(n);
    // Rounding in the division leaves deviations that do not quite cancel; their average corrects
    // m.
    double c = 0;
    for (std::size_t i = 0; i < n; ++i) c += v[i] - m;
    return m + c / double(n);
}

Line fitLine(const double* x, const double* y, std::size_t n, bool constant) {
    Line line;
    line.constant = constant;
    if (n == 0) {
        line.collinear = true;
        return line;
    }
    if (constant) {
        line.xMean = mean(x, n);
        line.yMean = mean(y, n);
        // Tested on x itself, since sxx could come out as rounding noise instead of 0; a single
        // point counts as all equal.
        bool allEqual = true;
        for (std::size_t i = 1; i < n && allEqual; ++i) allEqual = x[i] == x[0];
        if (allEqual) {
            line.collinear = true;
            return line;
        }
        double sxx = 0;
        double sxy = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double dx = x[i] - line.xMean;
            sxx += dx * dx;
            sxy += dx * (y[i] - line.yMean);
        }
        line.slope = sxy / sxx;
        return line;
    }
    double sxx = 0;
    double sxy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    if (sxx == 0) {
        line.collinear = true;
        return line;
    }
    line.slope = sxy / sxx;
    return line;
}

}  // namespace vs::sheet::stats
