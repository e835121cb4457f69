// Takes one backup of a log, as the program does, in a process of its own that a test may kill:
//   tallyport_test_backup <log> <password> <backup folder>
// Exit code 0 when the copy was written.
#include "store/LogBackup.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4)
        return 2;
    return tallyport::store::LogBackup(args.at(1), args.at(2), args.at(3)).write().written() ? 0 : 1;
}
