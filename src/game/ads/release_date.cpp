/*
 * Checks dates by month length and orders date-times by comparing tuples.
 */
#include "game/ads/release_date.h"

#include <array>
#include <tuple>

namespace Ostrel {

namespace {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

bool isCalendarDate(int year, int month, int day) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  // The month is within 1..12 here, so the index is 0..11. February has 29 days in 2024 but 28 in
  // 1900.
  const int days = kDays[static_cast<size_t>(month - 1)] + (month == 2 && isLeapYear(year) ? 1 : 0);
  return day <= days;
}

bool notLaterThan(const platform::LocalDateTime& a, const platform::LocalDateTime& b) {
  return std::tie(a.year, a.month, a.day, a.hour, a.minute, a.second) <=
         std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second);
}

}  // namespace Ostrel
