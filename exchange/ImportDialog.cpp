/*
 * Lets the user preview a spreadsheet file, choose how it is read and which column fills each
 * field, and see the checked result before importing. Each control edit goes into the
 * ImportSession as reading options, the heading flag or a mapping, and then the view refreshes.
 * showRows rebuilds the preview and the mapping combos from the session. check asks the session
 * for a fresh plan and points the refused-rows model at it. m_updating keeps combo signals fired
 * by that rebuild from feeding back into the session. The dialog owns the plan; the model only
 * borrows its list.
 */
#include "exchange/ImportDialog.h"

#include "exchange/CsvReader.h"
#include "exchange/ExchangeDialogs.h"
#include "platform/MessageBoxes.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
namespace Flags = tallyport::platform::MessageFlags;

namespace tallyport::exchange {

namespace {

// Item data for the today choice in the date combo, apart from NoColumn (-1) and from every column
// index (0 and up).
constexpr int TodayItem = -2;

QString columnName(int column)
{
    // Shown with the index plus one, so index 0 appears as column 1.
    return u"第%1列"_s.arg(column + 1);
}

QTableView *listView(QWidget *parent, const QString &name)
{
    auto *view = new QTableView(parent);
    view->setObjectName(name);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

} // namespace

// The refused rows, however many: read from the plan as the view asks for them.
class RefusedRowsModel final : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Only a pointer is kept, so the vector must stay alive until setRows replaces it; check()
    // clears it before reassigning the plan.
    void setRows(const std::vector<RefusedRow> *rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // While no list is set the model has no rows, so data() is never asked for one.
        return parent.isValid() || !m_rows ? 0 : int(m_rows->size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const RefusedRow &row = (*m_rows)[size_t(index.row())];
        switch (index.column()) {
        case 0:
            return QString::number(row.rowNumber);
        case 1:
            return row.reason;
        default:
            // All of the row's cells, however many, joined into one text.
            return row.cells.join(u" | "_s);
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const QString titles[] = {u"行号"_s, u"原因"_s, u"内容"_s};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 3)
            return titles[section];
        return {};
    }

private:
    const std::vector<RefusedRow> *m_rows = nullptr;
};

ImportDialog::ImportDialog(ImportSession &session, ExchangeDialogs &dialogs,
                           platform::MessageBoxes &messages, QWidget *parent)
    : QDialog(parent)
    , m_session(session)
    , m_dialogs(dialogs)
    , m_messages(messages)
{
    setObjectName(u"导入发货资料"_s);
    setWindowTitle(u"导入发货资料"_s);
    resize(760, 620);
    auto *layout = new QVBoxLayout(this);

    // How the file is read.
    auto *reading = new QHBoxLayout;
    const SpreadsheetFile &file = session.file();
    // A CSV file gets encoding and separator choices, any other kind a sheet choice; only the
    // combos created here are non-null, which readAgain tests.
    if (file.kind() == SpreadsheetFile::Kind::Csv) {
        编码 = new QComboBox(this);
        编码->setObjectName(u"编码"_s);
        const bool utf8 = file.detectedEncoding() == TextEncoding::Utf8;
        // Data -1 marks the automatic item, whose label shows the detected encoding.
        编码->addItem(u"自动（%1）"_s.arg(utf8 ? u"UTF-8"_s : u"GB18030"_s), -1);
        编码->addItem(u"UTF-8"_s, int(TextEncoding::Utf8));
        编码->addItem(u"GB18030（GBK）"_s, int(TextEncoding::Gb18030));
        分隔符 = new QComboBox(this);
        分隔符->setObjectName(u"分隔符"_s);
        const QString names[] = {u"逗号"_s, u"分号"_s, u"制表符"_s};
        const QChar detected = file.detectedSeparator(std::nullopt);
        // The automatic item is added only when the detected separator is one of CsvSeparators;
        // its empty data forces no separator.
        for (size_t i = 0; i < std::size(CsvSeparators); ++i) {
            if (CsvSeparators[i] == detected)
                分隔符->addItem(u"自动（%1）"_s.arg(names[i]), QString());
        }
        for (size_t i = 0; i < std::size(CsvSeparators); ++i)
            分隔符->addItem(names[i], QString(CsvSeparators[i]));
        reading->addWidget(new QLabel(u"编码："_s, this));
        reading->addWidget(编码);
        reading->addWidget(new QLabel(u"分隔符："_s, this));
        reading->addWidget(分隔符);
        // Changing any reading choice reads the file again and rebuilds the whole view.
        connect(编码, &QComboBox::currentIndexChanged, this, &ImportDialog::readAgain);
        connect(分隔符, &QComboBox::currentIndexChanged, this, &ImportDialog::readAgain);
    } else {
        工作表 = new QComboBox(this);
        工作表->setObjectName(u"工作表"_s);
        工作表->addItems(file.sheetNames());
        reading->addWidget(new QLabel(u"工作表："_s, this));
        reading->addWidget(工作表);
        connect(工作表, &QComboBox::currentIndexChanged, this, &ImportDialog::readAgain);
    }
    首行为标题 = new QCheckBox(u"第一行是标题"_s, this);
    首行为标题->setObjectName(u"首行为标题"_s);
    首行为标题->setChecked(session.firstRowIsHeading());
    reading->addWidget(首行为标题);
    reading->addStretch();
    layout->addLayout(reading);
    // A heading toggle also redoes the automatic mapping, because the headings change with it.
    connect(首行为标题, &QCheckBox::toggled, this, &ImportDialog::headingChanged);

    layout->addWidget(new QLabel(u"文件的前%1行："_s.arg(ImportSession::PreviewRows), this));
    预览 = listView(this, u"预览"_s);
    m_preview = new QStandardItemModel(this);
    预览->setModel(m_preview);
    预览->horizontalHeader()->setStretchLastSection(false);
    layout->addWidget(预览, 3);

    // Which column fills which field.
    auto *mapping = new QGroupBox(u"对应的列："_s, this);
    auto *fields = new QHBoxLayout(mapping);
    // Combos are stored in AllShipmentFields order, so mappingChanged can use each combo's
    // position as the field's index in columns.
    for (store::ShipmentField field : store::AllShipmentFields) {
        auto *column = new QComboBox(mapping);
        column->setObjectName(store::columnName(field).toString());
        column->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        auto *pair = new QFormLayout;
        pair->addRow(store::columnName(field).toString() + u'：', column);
        fields->addLayout(pair);
        m_fieldColumns[size_t(field)] = column;
        connect(column, &QComboBox::currentIndexChanged, this, &ImportDialog::mappingChanged);
    }
    layout->addWidget(mapping);

    结果 = new QLabel(this);
    结果->setObjectName(u"结果"_s);
    结果->setTextFormat(Qt::PlainText);
    layout->addWidget(结果);
    拒绝列表 = listView(this, u"拒绝列表"_s);
    m_refused = new RefusedRowsModel(this);
    拒绝列表->setModel(m_refused);
    layout->addWidget(拒绝列表, 2);

    auto *buttons = new QDialogButtonBox(this);
    保存拒绝 = buttons->addButton(u"保存被拒绝的行…"_s, QDialogButtonBox::ActionRole);
    保存拒绝->setObjectName(u"保存拒绝"_s);
    导入 = buttons->addButton(u"导入"_s, QDialogButtonBox::AcceptRole);
    导入->setObjectName(u"导入"_s);
    QPushButton *cancel = buttons->addButton(u"取消"_s, QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"取消"_s);
    layout->addWidget(buttons);
    connect(保存拒绝, &QPushButton::clicked, this, &ImportDialog::saveRefusedRows);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Fills the preview, the combos and the result once, before the dialog is shown.
    showRows();
}

ImportDialog::~ImportDialog() = default;

void ImportDialog::readAgain()
{
    if (m_updating)
        return;
    SpreadsheetFile::Options options;
    // The automatic encoding item (data -1) sets no encoding, and an empty separator sets none,
    // leaving the session to decide.
    if (编码 && 编码->currentData().toInt() >= 0)
        options.encoding = TextEncoding(编码->currentData().toInt());
    if (分隔符 && !分隔符->currentData().toString().isEmpty())
        options.separator = 分隔符->currentData().toString().front();
    if (工作表)
        options.sheet = 工作表->currentIndex();
    // New options may change rows, column count and headings; showRows then rebuilds everything
    // from the session.
    m_session.setOptions(options);
    showRows();
}

void ImportDialog::headingChanged()
{
    // Redoing the mapping from the new headings replaces any choice the user made in the combos.
    m_session.setFirstRowIsHeading(首行为标题->isChecked());
    m_session.setMapping(mapColumnsByHeading(m_session.headings()));
    showRows();
}

void ImportDialog::mappingChanged()
{
    // Skipped while showRows refills the combos: clear() and addItem fire currentIndexChanged, and
    // reading half-filled combos would store a wrong mapping.
    if (m_updating)
        return;
    ColumnMapping mapping;
    for (size_t i = 0; i < m_fieldColumns.size(); ++i) {
        // Item data is a column index, NoColumn or TodayItem; both negatives become NoColumn, and
        // TodayItem also sets the flag. For example, the date combo on the today item gives a date
        // column of -1 with todayForMissingDate true.
        const int column = m_fieldColumns[i]->currentData().toInt();
        mapping.columns[i] = column >= 0 ? column : ColumnMapping::NoColumn;
        if (column == TodayItem)
            mapping.todayForMissingDate = true;
    }
    m_session.setMapping(mapping);
    check();
}

// Shows the rows as read and the mapping, then checks them.
void ImportDialog::showRows()
{
    // m_updating returns to its old value when the function returns.
    const QScopedValueRollback updating(m_updating, true);
    const int columns = m_session.columnCount();
    const QStringList headings = m_session.headings();
    // clear() drops the header items as well, so they are set again below.
    m_preview->clear();
    // One extra column in front holds the row number.
    m_preview->setColumnCount(columns + 1);
    m_preview->setHorizontalHeaderItem(0, new QStandardItem(u"行号"_s));
    for (int column = 0; column < columns; ++column)
        m_preview->setHorizontalHeaderItem(column + 1, new QStandardItem(columnName(column)));
    const SheetRows &rows = m_session.rows();
    // Only the first PreviewRows rows are shown, and the heading row is among them when there is
    // one.
    for (size_t i = 0; i < rows.size() && i < size_t(ImportSession::PreviewRows); ++i) {
        QList<QStandardItem *> items{new QStandardItem(QString::number(rows[i].number))};
        for (int column = 0; column < columns; ++column)
            items << new QStandardItem(rows[i].cell(column));
        m_preview->appendRow(items);
    }
    预览->resizeColumnsToContents();

    const ColumnMapping &mapping = m_session.mapping();
    for (store::ShipmentField field : store::AllShipmentFields) {
        QComboBox *combo = m_fieldColumns[size_t(field)];
        // Each combo is refilled from the current column count, which may change with the reading
        // options.
        combo->clear();
        combo->addItem(u"（无）"_s, ColumnMapping::NoColumn);
        if (field == store::ShipmentField::DispatchDate)
            combo->addItem(u"（今天：%1）"_s.arg(m_session.today()), TodayItem);
        for (int column = 0; column < columns; ++column) {
            const QString heading = headings.value(column);
            combo->addItem(heading.isEmpty() ? columnName(column)
                                             : columnName(column) + u' ' + heading,
                           column);
        }
        const int chosen = mapping.column(field);
        const bool today = field == store::ShipmentField::DispatchDate
            && chosen == ColumnMapping::NoColumn && mapping.todayForMissingDate;
        // findData returns -1 for a value the combo lacks, such as a mapped column past the column
        // count, and max turns that into the none item.
        combo->setCurrentIndex(std::max(0, combo->findData(today ? TodayItem : chosen)));
    }
    check();
}

void ImportDialog::check()
{
    // The model lets go of the old list before m_plan is reassigned, so the view never reads a
    // vector while it is being replaced.
    m_refused->setRows(nullptr);
    // A read error empties the plan, which disables both buttons below.
    if (!m_session.readError().isEmpty()) {
        m_plan = {};
        结果->setText(m_session.readError());
    } else {
        m_plan = m_session.check();
        if (m_plan.lookupFailed)
            结果->setText(u"无法读取数据库，不能检查快递编号！"_s);
        else
            结果->setText(u"将录入%1条资料，拒绝%2行。"_s.arg(m_plan.accepted.size())
                            .arg(m_plan.refused.size()));
    }
    m_refused->setRows(&m_plan.refused);
    拒绝列表->resizeColumnToContents(0);
    拒绝列表->resizeColumnToContents(1);
    保存拒绝->setEnabled(!m_plan.refused.empty());
    // Import needs at least one accepted record and a lookup that worked.
    导入->setEnabled(!m_plan.accepted.empty() && !m_plan.lookupFailed);
}

void ImportDialog::saveRefusedRows()
{
    const QString path = m_dialogs.chooseRefusedRowsFile(this, u"被拒绝的行.csv"_s);
    // An empty path means the user cancelled, so nothing is written.
    if (path.isEmpty())
        return;
    // The rows go out with the file's headings, as the plan that check() last built holds them.
    if (writeRefusedRows(path, m_plan.refused, m_session.headings()))
        m_messages.show(u"已保存%1行到：\n%2"_s.arg(m_plan.refused.size()).arg(QDir::toNativeSeparators(path)),
                        u"提示"_s, Flags::InformationOk);
    else
        m_messages.show(u"文件未能保存！"_s, u"提示"_s, Flags::ErrorOk);
}

} // namespace tallyport::exchange
