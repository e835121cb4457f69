#pragma once

#include <atomic>

namespace tallyport::store {

// Lets another thread steer a long piece of work on the log (a backup, a check): stop it soon,
// or hold it still while the program is busy, so that it takes no time from the user's work.
// Work held never holds a lock on the log meanwhile. Only SQLite's integrity check of a copy,
// once started, runs to its end (about a second at a million records).
struct WorkControl
{
    std::atomic_bool cancel = false;
    std::atomic_bool hold = false;
    // The work runs on a thread of its own that ends with it: once the work holds no lock on
    // the log any more, it lowers that thread's priority, so that what is left of it (reading
    // back the copy, which cannot be held) gives way to the program's own threads.
    bool ownThread = false;

    bool cancelled() const { return cancel.load(); }
    // Waits while held; true when cancelled meanwhile.
    bool waitWhileHeld() const;
};

// Gives the calling thread the lowest priority among normal threads, for good.
void lowerThreadPriority();

// For sqlite3_progress_handler, with the control as its argument: waits while held, and stops
// the statement (SQLITE_INTERRUPT) once cancelled.
int followWorkControl(void *control);

} // namespace tallyport::store
