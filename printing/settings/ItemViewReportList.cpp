/*
 * Reads a Qt item view as a report list by asking its model for cells under the view's root index
 * and its header for widths, so rows and columns come as the view holds them. Every read first
 * checks the watched view and gives an empty result once it is gone. Alignments become the print
 * job's three alignments, with the layout direction taken into account.
 */
#include "printing/settings/ItemViewReportList.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace tallyport::printsettings {

namespace {

// Models hand alignments over as Qt::Alignment or as a plain int.
std::optional<Qt::Alignment> alignmentOf(const QVariant &value)
{
    if (!value.isValid())
        return std::nullopt;
    if (value.metaType() == QMetaType::fromType<Qt::Alignment>())
        return value.value<Qt::Alignment>();
    if (value.metaType() == QMetaType::fromType<Qt::AlignmentFlag>())
        return Qt::Alignment(value.value<Qt::AlignmentFlag>());
    // Anything else that reads as an int is taken as the flag bits, e.g. 0x82 as AlignRight |
    // AlignVCenter; other values count as not given.
    bool ok = false;
    const int bits = value.toInt(&ok);
    return ok ? std::optional(Qt::Alignment::fromInt(bits)) : std::nullopt;
}

printjob::ColumnAlignment columnAlignmentOf(Qt::Alignment alignment)
{
    // visualAlignment turns a left or right without AlignAbsolute into the side the layout
    // direction puts it on, so in a right-to-left layout AlignLeft prints as Right.
    const Qt::Alignment horizontal
        = QStyle::visualAlignment(QGuiApplication::layoutDirection(), alignment)
        & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter)
        return printjob::ColumnAlignment::Centre;
    if (horizontal & Qt::AlignRight)
        return printjob::ColumnAlignment::Right;
    return printjob::ColumnAlignment::Left;
}

} // namespace

ItemViewReportList::ItemViewReportList(QAbstractItemView *view)
    : m_view(view)
{ }

void ItemViewReportList::setView(QAbstractItemView *view, std::function<bool()> beingFilled)
{
    m_view = view;
    m_beingFilled = std::move(beingFilled);
}

bool ItemViewReportList::isBeingFilled() const
{
    // A destroyed view counts as whole whatever the predicate says, as does a view set without
    // one.
    return m_view && m_beingFilled && m_beingFilled();
}

const QAbstractItemModel *ItemViewReportList::model() const
{
    return m_view ? m_view->model() : nullptr;
}

QModelIndex ItemViewReportList::index(int row, int column) const
{
    const QAbstractItemModel *const items = model();
    // Rows are taken under the view's root index, so a view showing one branch of a model is read
    // as just that branch.
    return items ? items->index(row, column, m_view->rootIndex()) : QModelIndex();
}

QHeaderView *ItemViewReportList::header() const
{
    if (const auto *tree = qobject_cast<const QTreeView *>(m_view.data()))
        return tree->header();
    if (const auto *table = qobject_cast<const QTableView *>(m_view.data()))
        return table->horizontalHeader();
    return nullptr;
}

bool ItemViewReportList::isReportView() const
{
    return header() != nullptr;
}

bool ItemViewReportList::hasCheckBoxes() const
{
    const QModelIndex first = index(0, 0);
    return first.isValid()
        && (first.flags().testFlag(Qt::ItemIsUserCheckable)
            || first.data(Qt::CheckStateRole).isValid());
}

bool ItemViewReportList::isRowChecked(int row) const
{
    // A partly checked row, or one with no check state, reads as unchecked.
    return index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

int ItemViewReportList::rowCount() const
{
    const QAbstractItemModel *const items = model();
    return items ? items->rowCount(m_view->rootIndex()) : 0;
}

int ItemViewReportList::columnCount() const
{
    const QAbstractItemModel *const items = model();
    return items ? items->columnCount(m_view->rootIndex()) : 0;
}

QString ItemViewReportList::cellText(int row, int column) const
{
    return index(row, column).data(Qt::DisplayRole).toString();
}

void ItemViewReportList::readRow(int row, QStringList &cells) const
{
    const QVariant whole = index(row, 0).data(printjob::RowTextsRole);
    // A model may hand over the whole row at once under RowTextsRole. It is used only when it is a
    // string list at least as long as cells, and texts past the size of cells are ignored.
    if (whole.metaType() == QMetaType::fromType<QStringList>()) {
        const QStringList texts = whole.toStringList();
        if (texts.size() >= cells.size()) {
            std::copy_n(texts.cbegin(), cells.size(), cells.begin());
            return;
        }
    }
    ReportList::readRow(row, cells);
}

QString ItemViewReportList::columnTitle(int column) const
{
    const QAbstractItemModel *const items = model();
    return items ? items->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()
                 : QString();
}

int ItemViewReportList::columnWidth(int column) const
{
    const QHeaderView *const heading = header();
    // Hidden, out-of-range and heading-less columns, such as every column of a list view, get
    // width 0.
    if (!heading || column < 0 || column >= heading->count() || heading->isSectionHidden(column))
        return 0;
    return heading->sectionSize(column);
}

printjob::ColumnAlignment ItemViewReportList::columnAlignment(int column) const
{
    std::optional<Qt::Alignment> alignment
        = alignmentOf(index(0, column).data(Qt::TextAlignmentRole));
    if (!alignment) {
        if (const QAbstractItemModel *const items = model())
            alignment
                = alignmentOf(items->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole));
    }
    return columnAlignmentOf(alignment.value_or(Qt::AlignLeft));
}

double ItemViewReportList::fontPointSize() const
{
    const QFont font = m_view ? m_view->font() : QApplication::font();
    // pointSizeF is -1 for a font set in pixels, which leads to the conversion below.
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    // A font given in pixels: the points it takes on the view's screen.
    const int dpi = m_view ? m_view->logicalDpiY() : 96;
    // e.g. 16 pixels at 96 dpi give 16 × 72 / 96 = 12 points.
    return font.pixelSize() * 72.0 / dpi;
}

} // namespace tallyport::printsettings
