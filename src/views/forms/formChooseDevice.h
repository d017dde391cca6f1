#pragma once

#include "runtime/ui/RecordListModel.h"
#include "views/forms/SessionView.h"

namespace nexavo {

/// The vehicle picker: a spinner of the account's vehicles, and the driver of the one that it shows.
class formChooseDevice : public nexavo::SessionView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FormChooseDevice)
    QML_UNCREATABLE("The navigator makes screens")

public:
    /// From a tap until the choice, while the spinner settles.
    static constexpr Duration ChoiceDelay = 500ms;

    /// Not `initialize`: the all-vehicles entry joins the list after that.
    void creationComplete() override;
    void deactivate() override;

    NX_FIELD(nexavo::RecordListModel*, vehicles, new RecordListModel(this))
    /// The row under the spinner's band.
    NX_FIELD(int, row)
    NX_FIELD(QString, driverLine)
    NX_FIELD(QString, phone)
    NX_FIELD(bool, canCall)

    Q_INVOKABLE void choose(int tappedRow);
    Q_INVOKABLE void callDriver();
    Q_INVOKABLE void goBack();

private:
    [[nodiscard]] Ref<DeviceVO> shownVehicle() const { return vehicles->at<DeviceVO>(row); }
    void showDriver();

    Watcher m_row;
    Watcher m_choice;
};

} // namespace nexavo
