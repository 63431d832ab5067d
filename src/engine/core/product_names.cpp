/*
 * Keeps one process-wide set of names, built with its defaults on first use and replaced whole.
 */
#include "engine/core/product_names.h"

#include <utility>

namespace engine {
namespace {

ProductNames& current() {
  static ProductNames names;
  return names;
}

}  // namespace

void setProductNames(ProductNames names) { current() = std::move(names); }

const ProductNames& productNames() { return current(); }

}  // namespace engine
