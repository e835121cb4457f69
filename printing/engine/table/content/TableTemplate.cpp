#include "printing/engine/table/content/TableTemplate.h"

#include <QFile>

// The resource lives in a static library: nothing would pull it into a program unless
// something referred to it.
static void initialiseTableResources()
{
    Q_INIT_RESOURCE(table);
}

namespace tallyport::engine {

QByteArray printTableTemplate()
{
    initialiseTableResources();
    QFile file(QStringLiteral(":/tallyport/table/PrintTableTemplate.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace tallyport::engine
