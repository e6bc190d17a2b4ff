// Stored values against which the library can be verified.
//
// Each accessor hands out one row a call. The caller starts `n_data` at 0 (or below), and each call advances
// it to the number of the row returned. After the last row it comes back 0, with a row of zeros.
#pragma once

namespace vantorix::distributions {

/// The value `fx` of a function at `x`.
struct FunctionRow {
  double x;
  double fx;
};

/// The value `fx` at `x` of a distribution function with `a` degrees of freedom.
struct DegreesOfFreedomRow {
  int a;
  double x;
  double fx;
};

/// fx = I_x(a, b).
struct BetaRow {
  double a;
  double b;
  double x;
  double fx;
};

/// The probability `fx` of at most `x` successes in `a` trials, each with the probability `b`.
struct BinomialRow {
  int a;
  double b;
  int x;
  double fx;
};

/// The distribution function `cdf` at `x`, with the non-centrality `lambda` and `df` degrees of freedom.
struct NoncentralChiSquareRow {
  double x;
  double lambda;
  int df;
  double cdf;
};

/// The distribution function `fx` at `x`, with `a` over `b` degrees of freedom.
struct FRow {
  int a;
  int b;
  double x;
  double fx;
};

/// As `FRow`, with the non-centrality `lambda`.
struct NoncentralFRow {
  int a;
  int b;
  double lambda;
  double x;
  double fx;
};

/// fx = P(a, x).
struct GammaRatioRow {
  double a;
  double x;
  double fx;
};

/// The probability `cdf` of at most `f` failures before success number `s`, each with the probability `p`.
struct NegativeBinomialRow {
  int f;
  int s;
  double p;
  double cdf;
};

/// The distribution function `fx` at `x`, with the mean `mu` and the standard deviation `sigma`.
struct NormalRow {
  double mu;
  double sigma;
  double x;
  double fx;
};

/// The probability `fx` of at most `x` occurrences where `a` are expected.
struct PoissonRow {
  double a;
  int x;
  double fx;
};

/// The incomplete beta ratio: 30 rows, to 7 decimals.
[[nodiscard]] BetaRow beta_inc_values(int& n_data);

/// The binomial distribution: 17 rows, to 4 decimals.
[[nodiscard]] BinomialRow binomial_cdf_values(int& n_data);

/// The non-central chi-square distribution: 27 rows, to 6 digits, stored in single precision.
[[nodiscard]] NoncentralChiSquareRow chi_noncentral_cdf_values(int& n_data);

/// The chi-square distribution: 21 rows, to 6 digits.
[[nodiscard]] DegreesOfFreedomRow chi_square_cdf_values(int& n_data);

/// The error function: 21 rows, to 10 decimals.
[[nodiscard]] FunctionRow erf_values(int& n_data);

/// The F distribution: 20 rows, to 6 decimals.
[[nodiscard]] FRow f_cdf_values(int& n_data);

/// The non-central F distribution: 22 rows, to 6 digits, stored in single precision.
[[nodiscard]] NoncentralFRow f_noncentral_cdf_values(int& n_data);

/// The incomplete gamma ratio: 20 rows, to 7 decimals.
[[nodiscard]] GammaRatioRow gamma_inc_values(int& n_data);

/// The gamma function: 18 rows, to 10 digits, but to 8 at 20 and 30.
[[nodiscard]] FunctionRow gamma_values(int& n_data);

/// The negative binomial distribution: 27 rows, to 4 decimals.
[[nodiscard]] NegativeBinomialRow negative_binomial_cdf_values(int& n_data);

/// The standard normal distribution: 17 rows, to 16 digits.
[[nodiscard]] FunctionRow normal_01_cdf_values(int& n_data);

/// The normal distribution: 12 rows, to 16 digits.
[[nodiscard]] NormalRow normal_cdf_values(int& n_data);

/// The Poisson distribution: 21 rows, to 3 decimals.
[[nodiscard]] PoissonRow poisson_cdf_values(int& n_data);

/// The digamma function: 11 rows, to 10 decimals.
[[nodiscard]] FunctionRow psi_values(int& n_data);

/// Student's t distribution: 13 rows, in which `fx` is exact and the quantile `x` has 3 decimals.
[[nodiscard]] DegreesOfFreedomRow student_cdf_values(int& n_data);

}  // namespace vantorix::distributions
