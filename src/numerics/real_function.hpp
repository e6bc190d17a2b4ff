// How a function is handed to an integrator, a zero finder or the differentiation.
#pragma once

#include <concepts>
#include <type_traits>

namespace vantorix::numerics {

/// Refers to a lambda or function object from double to double. It owns nothing: use it as a parameter.
class RealFunction {
 public:
  /// Refers to `callable`, which must outlive this.
  template <class Callable>
  requires std::is_class_v<Callable> && std::invocable<const Callable&, double> RealFunction(
      const Callable& callable)
      : callable_(&callable),
        call_([](const void* f, double x) -> double { return (*static_cast<const Callable*>(f))(x); }) {}

  /// The function's value at `x`.
  double operator()(double x) const { return call_(callable_, x); }

 private:
  const void* callable_;
  double (*call_)(const void*, double);
};

}  // namespace vantorix::numerics
