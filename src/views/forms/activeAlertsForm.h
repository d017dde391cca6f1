#pragma once

#include "runtime/ui/RecordListModel.h"
#include "views/forms/SessionView.h"

namespace nexavo {

/// The pending alerts of one vehicle or of all, to be looked at on the map or ticked and acknowledged.
class activeAlertsForm : public nexavo::SessionView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ActiveAlertsForm)
    QML_UNCREATABLE("The navigator makes screens")

public:
    void creationComplete() override;
    void activate() override;
    void deactivate() override;

    NX_FIELD(nexavo::RecordListModel*, alerts, new RecordListModel(this))
    NX_FIELD(bool, allTicked)
    NX_FIELD(bool, partlyTicked)

    /// Ticks every row, unless some are ticked already: then it unticks them.
    Q_INVOKABLE void toggleAll();
    Q_INVOKABLE void countTicks();
    Q_INVOKABLE void tapRow(int row);
    Q_INVOKABLE void deleteTicked();

private:
    [[nodiscard]] QList<double> devicesSelectedIncoming() const;

    Watcher m_list;
};

} // namespace nexavo
