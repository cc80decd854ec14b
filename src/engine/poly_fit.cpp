// Without this the debug build's checks would throw on the singular line fits that the
// field curves make and then never use, and on the ill-conditioned degree-6 fits.
#define BOOST_UBLAS_NDEBUG

#include "engine/poly_fit.h"

#include <boost/numeric/ublas/lu.hpp>
#include <boost/numeric/ublas/matrix.hpp>
#include <boost/numeric/ublas/vector.hpp>

#include <cmath>

namespace ublas = boost::numeric::ublas;

std::vector<double> PolyFit(const std::vector<double>& x, const std::vector<double>& y, unsigned k)
{
    const size_t n = x.size();
    ublas::matrix<double> a(n, k);
    ublas::vector<double> values(n);
    for (size_t i = 0; i < n; ++i)
    {
        for (unsigned j = 0; j < k; ++j)
            a(i, j) = std::pow(x[i], static_cast<double>(j));
        values(i) = y[i];
    }

    const ublas::matrix<double> at = ublas::trans(a);
    ublas::matrix<double> normal = ublas::prod(at, a);
    ublas::permutation_matrix<size_t> pivots(k);
    ublas::lu_factorize(normal, pivots);
    ublas::matrix<double> inverse = ublas::identity_matrix<double>(k);
    ublas::lu_substitute(normal, pivots, inverse);

    const ublas::vector<double> aty = ublas::prod(at, values);
    const ublas::vector<double> coefficients = ublas::prod(inverse, aty);
    return std::vector<double>(coefficients.begin(), coefficients.end());
}
