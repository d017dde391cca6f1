#pragma once

#include "core/geo/Countries.h"
#include "views/components/ComboBoxVM/ButtonComboBox.h"

namespace nexavo {

/// The choice among the countries of the service.
class CountryComboBox : public ButtonComboBox
{
public:
    explicit CountryComboBox(QObject* owner);

    /// Where the phone has a sensor, its first fix selects the country, if `isWanted` still says so by then.
    /// False when the sensor is there but cannot be used.
    bool preselectByPosition(std::function<bool()> isWanted);
    /// The name of the chosen country; null when there is none.
    [[nodiscard]] QString country() const;

private:
    Watcher m_fix;
};

} // namespace nexavo
