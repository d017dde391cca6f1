#include "views/components/alertsDialog/dialogSpeedAlert.h"

#include "core/model/Model.h"
#include "runtime/ui/Labels.h"
#include "runtime/ui/Stage.h"

namespace nexavo {

void dialogSpeedAlert::creationComplete()
{
    const Model& model = Model::instance();
    const double limit = model.selectedDeviceVO ? model.selectedDeviceVO->SpeedLimit() : 0;
    // Rounding may leave a limit that was typed in miles a hair short of its whole number.
    const double shown = model.readsMiles() ? limit / EDistanceUnit::KilometresPerMile + 1e-9 : limit;
    speedText = QString::number(std::max(0, toInt32(shown)));
    unitText = label(model.readsMiles() ? "General.Speed.Miles" : "General.Speed.KM");
    Q_EMIT focusRequested("txtSpeedInput");

    // Puts the soft keyboard away, which would cover the dialog.
    m_turn =
        Stage::current().landscape.watch([this] { callLater([this] { Q_EMIT focusRequested("Title"); }); });
}

void dialogSpeedAlert::edit(const QString& typed)
{
    speedText = typed;
    if (typed.toDouble() > TypedCap)
        speedText = QString::number(TypedCap);
}

void dialogSpeedAlert::step(int by)
{
    speedText = QString::number(std::max(0, toInt32(speedText().toDouble() + by)));
}

void dialogSpeedAlert::enable()
{
    if (!canEnable)
        return;
    valueTextInput = speedText;
    answer(EStatusOperation::BUTTONENABLE, true);
}

void dialogSpeedAlert::disable()
{
    valueTextInput = speedText;
    answer(EStatusOperation::BUTTONDISABLE, false);
}

} // namespace nexavo
