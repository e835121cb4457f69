#pragma once

#include "exchange/ListExport.h"

#include <QString>

#include <memory>

class QWidget;

namespace tallyport::exchange {

class ImportDialog;

// The windows the spreadsheet commands open, so that tests can stand in for them.
class ExchangeDialogs
{
public:
    virtual ~ExchangeDialogs() = default;
    // A path to write, or empty when the user cancels.
    virtual QString chooseExportFile(QWidget *parent, const QString &suggestedName) = 0;
    virtual QString chooseImportFile(QWidget *parent) = 0;
    virtual QString chooseRefusedRowsFile(QWidget *parent, const QString &suggestedName) = 0;
    // Shows the import dialog modally; true when the user asks to store.
    virtual bool runImportDialog(ImportDialog &dialog) = 0;
    // A progress window for an export of `rows` rows, with a button to cancel it.
    virtual std::unique_ptr<ExportProgress> exportProgress(QWidget *parent, qint64 rows) = 0;
};

// Qt's file dialogs, the import dialog run modally and a progress dialog.
class DesktopExchangeDialogs final : public ExchangeDialogs
{
public:
    QString chooseExportFile(QWidget *parent, const QString &suggestedName) override;
    QString chooseImportFile(QWidget *parent) override;
    QString chooseRefusedRowsFile(QWidget *parent, const QString &suggestedName) override;
    bool runImportDialog(ImportDialog &dialog) override;
    std::unique_ptr<ExportProgress> exportProgress(QWidget *parent, qint64 rows) override;
};

} // namespace tallyport::exchange
