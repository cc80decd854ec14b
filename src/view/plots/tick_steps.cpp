/*
 * Picks the spacing of the plots' axis labels: the three functions share one search that tries a
 * fixed list of steps, smallest first, and keeps the first at which the labels fit the area's
 * width.
 */
#include "view/plots/tick_steps.h"

#include <iterator>

namespace
{

template <class Step, class Fits>
Step FirstFittingStep(const Step* first, const Step* last, Fits fits)
{
    for (const Step* step = first; step != last; ++step)
        if (fits(*step))
            return *step;
    // None fits: the list's last and largest step is returned; in ESFTickStep, tw 30 and w 200
    // fail even at 10 (2400 > 2000) and still get 10.
    return *(last - 1);
}

} // namespace

double MTFTickStep(int tw, int w)
{
    static const double steps[] = {0.1, 0.2, 0.5, 1.0};
    return FirstFittingStep(std::begin(steps), std::end(steps), [&](double step) { return 4.0 * tw <= w * step; });
}

int ESFTickStep(int tw, int w)
{
    static const int steps[] = {1, 2, 5, 10};
    // 4 tw <= w x step / 20, kept in integers.
    return FirstFittingStep(std::begin(steps), std::end(steps),
                            [&](int step) { return 80LL * tw <= static_cast<long long>(w) * step; });
}

double DistanceTickStep(int tw, int w)
{
    static const double steps[] = {0.1, 0.25, 0.5, 1.0};
    return FirstFittingStep(std::begin(steps), std::end(steps), [&](double step) { return 3.0 * tw <= w * step; });
}
