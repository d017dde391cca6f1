/*
 * Offers the countries in a picker button and can preselect one from the position of the phone.
 */
#include "views/components/ComboBoxVM/CountryComboBox.h"

#include "core/model/Model.h"
#include "runtime/device/Device.h"
#include "runtime/ui/Labels.h"

namespace nexavo {

CountryComboBox::CountryComboBox(QObject* owner)
    : ButtonComboBox(owner, nexavo::label("Setup.Country"), rowsOf(CountryRow::all()), "Pais")
{
}

bool CountryComboBox::preselectByPosition(std::function<bool()> isWanted)
{
    // Without geolocation there is nothing to fail, so the answer is true although no row will be
    // selected.
    if (!Model::instance()._supportGeolocalization)
        return true;
    // Held as a member, so that the wait for a fix ends with this object, which the callback uses.
    m_fix =
        Device::current().geolocation().firstFix(1s, [this, isWanted = std::move(isWanted)](GeoPoint fix) {
            if (const std::optional<int> row = CountryRow::holding(fix); row && isWanted())
                selectRow(*row);
        });
    return static_cast<bool>(m_fix);
}

QString CountryComboBox::country() const
{
    return hasSelection ? selected<CountryRow>()->Pais() : QString();
}

} // namespace nexavo
