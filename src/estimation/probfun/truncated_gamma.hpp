// The moment of order k >= 0 of the gamma family, restricted to x <= t (tra), to x >= t (trb) or to an
// interval (trc). Where the restriction holds no probability, its end nearer the mean stands for it.
// A beta of 0 prints a line and counts as a point mass. The program itself uses `mp3` instead.
#pragma once

#include "estimation/probfun/gamma.hpp"

namespace vantorix::estimation {

/// E[G^k | G <= t].
[[nodiscard]] double fp_g1_mom_tra(double alpha, double t, int k);
/// E[G^k | G >= t].
[[nodiscard]] double fp_g1_mom_trb(double alpha, double t, int k);
/// E[G^k | tl <= G <= tu].
[[nodiscard]] double fp_g1_mom_trc(double alpha, double tl, double tu, int k);

/// E[X^k | X <= t] for X = beta·G.
[[nodiscard]] double fp_g2_mom_tra(const GammaParameters& parms, double t, int k);
/// E[X^k | X >= t] for X = beta·G.
[[nodiscard]] double fp_g2_mom_trb(const GammaParameters& parms, double t, int k);
/// E[X^k | tl <= X <= tu] for X = beta·G.
[[nodiscard]] double fp_g2_mom_trc(const GammaParameters& parms, double tl, double tu, int k);

/// E[X^k | X <= t] for X = tau + beta·G.
[[nodiscard]] double fp_g3_mom_tra(const Parameters& parms, double t, int k);
/// E[X^k | X >= t] for X = tau + beta·G.
[[nodiscard]] double fp_g3_mom_trb(const Parameters& parms, double t, int k);
/// E[X^k | tl <= X <= tu] for X = tau + beta·G.
[[nodiscard]] double fp_g3_mom_trc(const Parameters& parms, double tl, double tu, int k);
/// E[(X - x_off)^k | tl <= X <= tu] for X = tau + beta·G.
[[nodiscard]] double fp_g3_mom_trco(const Parameters& parms, double x_off, double tl, double tu, int k);

}  // namespace vantorix::estimation
