/*
 * Works out a marker's drawn size from the view box of its artwork or, without an icon, of the
 * pin.
 */
#include "runtime/map/Overlays.h"

#include "runtime/ui/Artwork.h"
#include "runtime/ui/Density.h"

namespace nexavo {

QSize MapMarker::size() const
{
    return (Artwork::viewBox(icon.isEmpty() ? Pin : icon) * Density::scaled(iconScale)).toSize();
}

} // namespace nexavo
