// Test programs that link the whole game give the engine the game's names and read the cars' data
// before their first test, as the game does at start: the garage's components take their stat
// tables from it.
#include <gtest/gtest.h>

#include "app/product_names.h"
#include "scenes/cars/car_catalogue.h"

namespace {

class CarDataEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    app::useGameNames();
    scenes::carCatalogue();
  }
};

[[maybe_unused]] const ::testing::Environment* const kCarData =
    ::testing::AddGlobalTestEnvironment(new CarDataEnvironment);

}  // namespace
