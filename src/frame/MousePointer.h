#pragma once

// The screen's mouse pointer, by the numbers the program uses:
// 0 default, 1 arrow, 11 hourglass.
namespace MousePointer {

enum Shape { Default = 0, Arrow = 1, Hourglass = 11 };

void set(int shape);
int current();

// A long operation that lets window events run: the hourglass for its
// length, and busy() true meanwhile, whatever way it ends.
class BusyScope {
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int previous_;
};

bool busy();

} // namespace MousePointer
