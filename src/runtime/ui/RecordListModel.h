#pragma once

#include "runtime/events/ObservableList.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace nexavo {

/// Shows a list of records in a ListView; a delegate declares `required property QtObject record`. It follows
/// changes of the list, and a new list keeps the scroll position.
class RecordListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component owns it")

public:
    using QAbstractListModel::QAbstractListModel;

    /// Null shows no rows.
    template <class T>
    void setList(const Ref<RecordList<T>>& list)
    {
        const auto showRows = [this, list] {
            setRows(list ? QList<Ref<QObject>>(list->begin(), list->end()) : QList<Ref<QObject>>());
        };
        m_listWatcher = list ? list->watch(showRows) : Watcher();
        showRows();
    }

    /// The record of a row; null outside the list.
    template <class T = QObject>
    [[nodiscard]] Ref<T> at(int row) const
    {
        return std::dynamic_pointer_cast<T>(m_rows.value(row));
    }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    void setRows(QList<Ref<QObject>> rows);

    QList<Ref<QObject>> m_rows;
    Watcher m_listWatcher;
};

} // namespace nexavo
