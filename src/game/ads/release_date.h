#pragma once
// Calendar helpers for the facade's release-date gate: whether a day, month and year form a
// date, and the ordering of local date-times.
#include "platform/device/device_services.h"

namespace Ostrel {

// The earliest representable date-time: 0001-01-01 00:00:00.
constexpr platform::LocalDateTime kEarliestDateTime{1, 1, 1, 0, 0, 0};

// Year 1..9999, month 1..12, day within that month (leap years counted).
bool isCalendarDate(int year, int month, int day);

// a <= b, field by field from the year down.
bool notLaterThan(const platform::LocalDateTime& a, const platform::LocalDateTime& b);

}  // namespace Ostrel
