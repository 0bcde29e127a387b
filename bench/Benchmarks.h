#pragma once

#include "bench/Report.h"

namespace plinkett::bench {

// In the real host, each measurement in a process of its own.
void measureLaunch(Report& a_report);
void measurePeakMemory(Report& a_report);

// Logic and draw lists, without a renderer.
void measureMenus(Report& a_report);
void measureRunStart(Report& a_report);
void measureStarField(Report& a_report);
void measureHourOfPlay(Report& a_report);
void measureTrips(Report& a_report);

void measureWholeFrame(Report& a_report);
void measureSoftwareFrame(Report& a_report);

} // namespace plinkett::bench
