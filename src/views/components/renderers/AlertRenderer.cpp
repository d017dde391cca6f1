/*
 * Presents one alert record as a list row and passes clicks back to it. A new `alert` runs fill(),
 * which ties the row to that record's fields; their changes then go through showFields(), except
 * for the tick, which is mirrored directly. Both click handlers set _isClickOnlyAlert before
 * emitting, so a listener of clicked() can tell a tick from the other click.
 */
#include "views/components/renderers/AlertRenderer.h"

#include "core/enum/Kinds.h"
#include "core/model/Model.h"
#include "runtime/ui/Labels.h"

namespace nexavo {
namespace {

QString levelPicture(const QString& level)
{
    static const QHash<QString, QString> pictures{{EAlertLevel::HIGH, "art/focusAlertIcon"},
                                                  {EAlertLevel::LOW, "art/focusWarningIcon"},
                                                  {EAlertLevel::NOT_APPLICABLE, "art/focusNormalIcon"},
                                                  {EAlertLevel::TPND, "art/messageTPND"}};
    // A level that is not in the table yields an empty name.
    return pictures.value(level);
}

} // namespace

QString alertTitle(const DeviceAlertMobileVO& alert)
{
    const bool isNamedByKind =
        alert.EventId == EAlertLevel::AlertParking || alert.EventId == EAlertLevel::AlertSpeed;
    // The prefix needs all three: one of the two event kinds, a label that is not empty, and
    // Spanish. Otherwise the label stands alone.
    if (isNamedByKind && !alert.Label().isEmpty() && Model::instance().languageCurrent == Labels::Spanish)
        return label("Setup.Alert.InsufficientData.Header") + ' ' + alert.Label();
    return alert.Label;
}

AlertRenderer::AlertRenderer(QQuickItem* parent) : QQuickItem(parent)
{
    connect(this, &AlertRenderer::alertChanged, this, &AlertRenderer::fill);
}

// A list that is set again gives its rows their records again, and QML passes on no write of the same record;
// so the row follows the fields that it shows, and one changed in place shows at once.
void AlertRenderer::fill()
{
    // Null when there is no alert or it is of another type; the row is then blanked and nothing is
    // watched.
    m_record = qobject_cast<DeviceAlertMobileVO*>(alert());
    m_fields.clear();
    showFields();
    if (!m_record)
        return;
    const auto refill = [this] { showFields(); };
    m_fields += m_record->Label.watch(refill);
    m_fields += m_record->EventId.watch(refill);
    m_fields += m_record->DeviceName.watch(refill);
    m_fields += m_record->CreatedStr.watch(refill);
    m_fields += m_record->Level.watch(refill);
    m_fields += m_record->ReadAcknowledgment.mirror(ticked);
}

void AlertRenderer::showFields()
{
    const DeviceAlertMobileVO blank;
    const DeviceAlertMobileVO& shown = m_record ? *m_record : blank;
    alertDescription = alertTitle(shown);
    alertDeviceName = shown.DeviceName;
    alertCreateDate = shown.CreatedStr;
    alertLevelIcon = levelPicture(shown.Level);
    // With a record, ticked belongs to the mirror set up in fill(); without one, nothing else
    // would clear it.
    if (!m_record)
        ticked = false;
}

void AlertRenderer::knowAlerts_clickHandler()
{
    // Writes to the record alone; the mirror carries the new value back into ticked.
    if (m_record)
        m_record->ReadAcknowledgment = !ticked;
    Model::instance()._isClickOnlyAlert = true;
    Q_EMIT alertRendererClick();
    Q_EMIT clicked();
}

void AlertRenderer::showAlerts_clickHandler()
{
    Model::instance()._isClickOnlyAlert = false;
    Q_EMIT clicked();
}

} // namespace nexavo
