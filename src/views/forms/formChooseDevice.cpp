#include "views/forms/formChooseDevice.h"

#include "runtime/device/Device.h"
#include "runtime/ui/Labels.h"
#include "runtime/ui/Stage.h"

namespace nexavo {

void formChooseDevice::creationComplete()
{
    const Ref<DeviceVO> selected = _model.selectedDeviceVO;
    const Ref<DeviceVO> listed =
        selected && !isAllVehicles(selected) ? _model.deviceWithId(selected->Id) : nullptr;
    vehicles->setList(DeviceList::make(_model.devices->items()));
    row = std::max(0, static_cast<int>(_model.devices->items().indexOf(listed)));
    m_row = row.follow([this](int) { showDriver(); });
    headerMain->enabled = false;
}

void formChooseDevice::deactivate()
{
    headerMain->enabled = true;
    if (shownVehicle() && _model.selectedDeviceVO)
        _model._isSameVehicle = _model.selectedDeviceVO->Name == shownVehicle()->Name;
}

void formChooseDevice::showDriver()
{
    const Ref<DeviceVO> vehicle = shownVehicle();
    if (!vehicle)
        return;
    for (Field<QString>* detail : {&vehicle->Phone, &vehicle->DriverName}) {
        if ((*detail)().trimmed().isEmpty())
            *detail = EStatusOperation::NOASSIGNED;
    }
    phone = vehicle->Phone;
    canCall = phone != EStatusOperation::NOASSIGNED;
    driverLine = label("Header.Information.Driver") + ' ' + vehicle->DriverName();
}

void formChooseDevice::choose(int tappedRow)
{
    row = tappedRow;
    m_choice = Clock::current().after(ChoiceDelay, [this] {
        _model.selectedDeviceVO = shownVehicle();
        headerMain->cmbDevices_itemClickHandler();
        goBack();
    });
}

void formChooseDevice::callDriver()
{
    if (_model._isSupportNetworkMobile)
        Device::current().dial(phone);
}

void formChooseDevice::goBack()
{
    m_choice.reset();
    navigator().popView();
}

} // namespace nexavo
