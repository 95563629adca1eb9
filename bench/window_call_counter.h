// Counts the window-system calls that this program's own code makes (the
// engine, the alternatives and the framework they run in), by routing each
// user32 import through a counting stub. Under wine many of these calls are
// a round trip to wineserver; on Windows they stay in the process, so their
// number is the figure that carries over from one system to the other.
// The controls' own calls are not seen: they are made from comctl32.
#ifndef TENSILO_BENCH_WINDOW_CALL_COUNTER_H
#define TENSILO_BENCH_WINDOW_CALL_COUNTER_H

#include <map>
#include <string>

namespace WindowCallCounter {

// Patches the imports once; later calls do nothing. FALSE if it could not.
bool Install();

// Calls counted so far: total, and by function name.
long Total();
std::map<std::string, long> ByName();

// While paused (nestable), calls are not counted: the meter's own work.
void Pause();
void Resume();

class Paused {
public:
    Paused() { Pause(); }
    ~Paused() { Resume(); }
    Paused(const Paused&) = delete;
    Paused& operator=(const Paused&) = delete;
};

}  // namespace WindowCallCounter

#endif
