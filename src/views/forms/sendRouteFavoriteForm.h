#pragma once

#include "runtime/ui/RecordListModel.h"
#include "views/components/header/ResultStrips.h"
#include "views/forms/SessionView.h"
#include "views/forms/destinations/DestinationSearch.h"

namespace nexavo {

/// The destination search: a text, a provider and the results, each of which can be looked at on the map or
/// sent to the vehicle.
class sendRouteFavoriteForm : public nexavo::SessionView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SendRouteFavoriteForm)
    QML_UNCREATABLE("The navigator makes screens")

public:
    void initialize() override;
    void creationComplete() override;
    void deactivate() override;

    NX_FIELD(nexavo::ResultStrip*, headerResults, resultsActionsSingle::forDestinations(this))
    NX_FIELD(QString, text, "")
    NX_FIELD(bool, usesWeb)
    NX_FIELD(bool, canSearch, true)
    NX_FIELD(bool, canSwitch, true)
    NX_FIELD(bool, showsBusy)
    NX_FIELD(nexavo::RecordListModel*, results, new RecordListModel(this))
    NX_FIELD(int, selectedRow, -1)
    NX_FIELD(QString, help)

    Q_INVOKABLE void edit(const QString& typed);
    Q_INVOKABLE void switchProvider(bool web);
    Q_INVOKABLE void submit();
    Q_INVOKABLE void btnSearch_clickHandler();
    Q_INVOKABLE void tapRow(int row, bool twice);
    Q_INVOKABLE void btnviewMap_clickHandler();
    Q_INVOKABLE void btnsendGPS_clickHandler();
    /// The control of that name has the focus.
    Q_INVOKABLE void showHelpFor(const QString& control);

private:
    [[nodiscard]] Ref<AddressGeocodingVO> selectedPlace() const;

    DestinationSearch m_search;
    DialogSlot m_dialog;
    Watchers m_watchers;
};

} // namespace nexavo
