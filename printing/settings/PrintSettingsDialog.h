#pragma once

#include "platform/ChooserDialogs.h"
#include "printing/settings/PreviewCommand.h"
#include "printing/settings/PrintSettingsSeams.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tallyport::printsettings {

class ColourSchemeGroup;
class FormulaColumnGroup;

// The print settings dialog ("打印预览设置"): three pages on which the user chooses what of the
// source list to print and how, and the button that checks the choices, saves the remembered
// part of them and hands a preview job to the preview engine. Its controls are its only state.
//
// Creating it lists the source list's columns, empties the program's formula columns and
// applies the remembered settings, unless a print preview is the topmost window at that
// moment: then it opens bare.
class PrintSettingsDialog final : public QDialog, public printjob::PrintSettingsWindow
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 390;
    static constexpr int ClientHeight = 362;

    PrintSettingsDialog(const printjob::ReportList &printSource, PrintSettingsSeams seams,
                        QWidget *parent = nullptr);
    ~PrintSettingsDialog() override;

    // The texts an opener passes, put over whatever the remembered settings put there.
    void setPageTexts(const QString &title, const QString &header, const QString &footer,
                      const QString &remarks);

    void loadPrintSettings();
    void savePrintSettings();
    // Refills the statistics list from the ticked print columns and the formula columns; the
    // user's ticks in it are lost unless "全选" is ticked.
    void RebuildStatisticsList();
    // "打印预览(&V)": the checks, the save and the preview job.
    void startPreview();

    void hideForJob() override;
    void showOnFirstPage() override;
    void closeAfterJob() override;
    bool isClosingAfterJob() const { return m_closingAfterJob; }

private:
    void buildBasicPage(QWidget *page, QPoint origin);
    void buildRowsAndColumnsPage(QWidget *page, QPoint origin);
    void buildTotalsAndColoursPage(QWidget *page, QPoint origin);
    void buildButtons();
    void connectBehaviours();
    void runCreationStep();
    bool isPrintPreviewOnTop() const;

    void enableStatisticsColumns(bool enabled);
    void selectAllPrintColumns(bool checked);
    void selectAllStatisticsColumns(bool checked);
    void removeStatisticsColumn(const QString &title);
    void chooseTitleFont();

    PrintChoices currentChoices() const;
    bool refuse(const std::optional<Refusal> &refusal);

    const printjob::ReportList &m_printSource;
    PrintSettingsSeams m_seams;
    platform::FontChoice m_titleFont; // what the font chooser holds: its last choice
    bool m_closingAfterJob = false;

    QTabWidget *选择夹1 = nullptr;
    QCheckBox *保存配置 = nullptr;
    QPushButton *打印预览 = nullptr;
    QPushButton *取消 = nullptr;

    QLineEdit *标题 = nullptr;
    QPushButton *字体 = nullptr;
    QLineEdit *页眉 = nullptr;
    QLineEdit *页脚 = nullptr;
    QPlainTextEdit *备注 = nullptr;
    QComboBox *纸张 = nullptr;
    QRadioButton *纸张方向0 = nullptr;
    QRadioButton *纸张方向1 = nullptr;
    QRadioButton *线型1 = nullptr;
    QRadioButton *类别2 = nullptr;
    QRadioButton *线型3 = nullptr;
    QRadioButton *线型4 = nullptr;
    QComboBox *页号位置 = nullptr;
    QLineEdit *行数 = nullptr;
    QLineEdit *字体大小 = nullptr;
    QCheckBox *居中打印 = nullptr;

    QCheckBox *打印列全选 = nullptr;
    QListWidget *显示列表框 = nullptr;
    QCheckBox *序号 = nullptr;
    FormulaColumnGroup *分组框6 = nullptr;

    QRadioButton *不打合计 = nullptr;
    QRadioButton *打合计 = nullptr;
    QRadioButton *打统计 = nullptr;
    QCheckBox *统计列全选 = nullptr;
    QListWidget *统计列表框 = nullptr;
    QLineEdit *统计行保留位数 = nullptr;
    QCheckBox *统计千分符选择框 = nullptr;
    ColourSchemeGroup *分组框4 = nullptr;
};

} // namespace tallyport::printsettings
