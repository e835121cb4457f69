#pragma once

#include "printing/job/ReportList.h"

#include <QAbstractItemView>
#include <QModelIndex>
#include <QPointer>

#include <functional>

class QAbstractItemModel;
class QHeaderView;

namespace tallyport::printsettings {

// Any Qt item view read as a report list, through its model only and as the view shows it:
// after a search, only the rows found. A tree or table view is a report view (rows under column
// headings); a list view, in any mode, is not. Check boxes are the model's check states in
// column 0, titles its horizontal header data, widths and hidden columns the view's header.
//
// The view is watched, not owned: once it is destroyed this is an empty list that is not a
// report view, so a print source kept after its window has gone is still safe to read.
class ItemViewReportList final : public printjob::ReportList
{
public:
    explicit ItemViewReportList(QAbstractItemView *view = nullptr);

    // `beingFilled` tells whether the view's owner is still adding rows; without it the list is
    // always whole.
    void setView(QAbstractItemView *view, std::function<bool()> beingFilled = {});
    QAbstractItemView *view() const { return m_view; }

    bool isReportView() const override;
    // Decided on the first row, as the list's rows all look alike; an empty list has none.
    bool hasCheckBoxes() const override;
    bool isRowChecked(int row) const override;

    int rowCount() const override;
    int columnCount() const override;
    QString cellText(int row, int column) const override;
    void readRow(int row, QStringList &cells) const override;

    QString columnTitle(int column) const override;
    int columnWidth(int column) const override;
    // The alignment of the column's cells as the first row gives it, else its heading's;
    // left when neither says.
    printjob::ColumnAlignment columnAlignment(int column) const override;
    double fontPointSize() const override;
    bool isBeingFilled() const override;

private:
    const QAbstractItemModel *model() const;
    QModelIndex index(int row, int column) const;
    QHeaderView *header() const;

    QPointer<QAbstractItemView> m_view;
    std::function<bool()> m_beingFilled;
};

} // namespace tallyport::printsettings
