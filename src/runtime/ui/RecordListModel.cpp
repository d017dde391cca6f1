/*
 * Gives a list view its rows of shared records under the single role `record`. A new list replaces
 * the old one by position: a difference in length is reported as rows added or removed at the end,
 * and the rows in common as changed, so the model is never reset.
 */
#include "runtime/ui/RecordListModel.h"

#include "runtime/ui/Stage.h"

namespace nexavo {

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant RecordListModel::data(const QModelIndex& index, int) const
{
    return QVariant::fromValue(m_rows.value(index.row()).get());
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    return {{Qt::UserRole, "record"}};
}

void RecordListModel::setRows(QList<Ref<QObject>> rows)
{
    const int before = rowCount();
    const int after = static_cast<int>(rows.size());
    // Delegates that stay are given their new record at once; one that goes reads its old one until then.
    const QList<Ref<QObject>> replaced = m_rows;

    if (after < before) {
        // `data` hands out bare pointers, so the records must outlive their delegates. Going from
        // 5 rows to 3 holds on to records 3 and 4 and reports rows 3 to 4 as removed.
        Stage::current().keepUntilNextFrame(std::make_shared<QList<Ref<QObject>>>(m_rows.mid(after)));
        beginRemoveRows({}, after, before - 1);
        m_rows = std::move(rows);
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_rows = std::move(rows);
        endInsertRows();
    } else {
        m_rows = std::move(rows);
    }
    if (const int kept = std::min(before, after); kept > 0)
        Q_EMIT dataChanged(index(0), index(kept - 1));
}

} // namespace nexavo
