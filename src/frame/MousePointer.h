#pragma once

// The screen's mouse pointer, by the numbers the program uses:
// 0 default, 1 arrow, 11 hourglass.
namespace MousePointer {

enum Shape { Default = 0, Arrow = 1, Hourglass = 11 };

void set(int shape);
int current();

} // namespace MousePointer
