#include "store/WorkControl.h"

#include <QThread>

#include <sys/resource.h>
#include <unistd.h>

namespace tallyport::store {

bool WorkControl::waitWhileHeld() const
{
    while (hold.load() && !cancelled())
        QThread::msleep(10);
    return cancelled();
}

void lowerThreadPriority()
{
    // On Linux a thread's nice value is its own; raising it needs no rights.
    ::setpriority(PRIO_PROCESS, ::gettid(), 19);
}

int followWorkControl(void *control)
{
    return static_cast<const WorkControl *>(control)->waitWhileHeld() ? 1 : 0;
}

} // namespace tallyport::store
