/*
 * Prints two lines on the console and then stops with a third; having no return statement, it
 * relies on `fatal_stop` not returning.
 */
#include "numerics/quadrature_placeholder.hpp"

#include "runtime/console.hpp"

namespace vantorix::numerics {

Integral dqdags(RealFunction /*f*/, double /*a*/, double /*b*/, double /*errabs*/, double /*errel*/) {
  runtime::console().write_free(" THIS IS AN UNEXPECTED CALL TO DQDAGS");
  runtime::console().write_free(" YOU NEED TO LINK WITH A WORKING VERSION OF");
  runtime::fatal_stop(" THAT SUBROUTINE");
}

}  // namespace vantorix::numerics
