/*
 * Runs the destination search form: it takes a text, asks one of two providers and lets the user
 * view or send a result. DestinationSearch holds the rows and its progress, and the watchers set
 * up in initialize copy these into the fields that the view shows. The last search is kept in the
 * model when the map is opened, and initialize brings it back. Both viewing and sending take their
 * place from selectedRow, which must therefore be set first.
 */
#include "views/forms/sendRouteFavoriteForm.h"

#include "core/demo/VTDemoFunctions.h"
#include "runtime/device/Device.h"
#include "runtime/ui/Labels.h"
#include "runtime/ui/Stage.h"
#include "views/components/ToastVM/Toast.h"
#include "views/forms/destinations/SendDestination.h"
#include "views/forms/maps/mapsContainerGPS.h"

namespace nexavo {

void sendRouteFavoriteForm::initialize()
{
    SessionView::initialize();
    m_watchers += m_search.rows.watch([this](const Ref<RecordList<Record>>& rows) {
        // The index belongs to the old list, so it is cleared before the new rows come in.
        selectedRow = -1;
        results->setList(rows);
    });
    m_watchers += m_search.running.watch([this](bool running) { canSearch = !running; });
    // The provider can be switched only while no result is awaited, and not at all in the demo.
    m_watchers += m_search.awaited.watch([this](bool awaited) {
        showsBusy = awaited;
        canSwitch = !awaited && !VTDemoFunctions::isDemoActive();
    });

    // This comes after the watchers are attached, so the restored rows reach the results list
    // through them. Text and provider are restored along with the rows, since tapRow and the help
    // text depend on the provider.
    if (!_model.lastSearchAddress().isEmpty() && _model.lastListSearchAddress) {
        text = _model.lastSearchAddress;
        m_search.rows = _model.lastListSearchAddress;
        usesWeb = _model.GMSearchEngine;
    }
    // The demo overrides the provider that was just restored.
    if (VTDemoFunctions::isDemoActive())
        usesWeb = true;
    showHelpFor("txtdirection");
}

void sendRouteFavoriteForm::creationComplete()
{
    _model.mapModel->addressGeocodingList = ObservableList<Value>::make();
    // Without geolocation the user gets a notice and no fix is requested.
    if (!_model._supportGeolocalization)
        return Toast::notice("sendRouteFavorite.noSupportGPS.Info", 6s);
    m_watchers += Device::current().geolocation().firstFix(100ms, [this](GeoPoint fix) {
        const auto position = std::make_shared<IncomingMessageStatusVO>();
        position->Latitude = fix.latitude;
        position->Longitude = fix.longitude;
        _model.lastPosforGeolocalizationbyDeviceId = position;
    });
}

void sendRouteFavoriteForm::deactivate()
{
    // A send that is still in progress keeps its status when the user leaves; any other status is
    // cleared.
    if (_model._actionsProcess->actionSendGps != EStatusAction::StatusInProgress)
        _model._actionsProcess->actionSendGps = EStatusAction::StatusNULL;
}

void sendRouteFavoriteForm::edit(const QString& typed)
{
    text = typed;
    m_search.abandon();
}

void sendRouteFavoriteForm::switchProvider(bool web)
{
    // Only a real change drops the rows, which also clears the selection through the watcher.
    // Choosing the current provider again keeps the results.
    if (web != usesWeb)
        m_search.rows = nullptr;
    usesWeb = web;
}

void sendRouteFavoriteForm::submit()
{
    // The click handler does not test canSearch, so the test is made here.
    if (!canSearch)
        return;
    Q_EMIT focusRequested("btnSearch");
    btnSearch_clickHandler();
}

void sendRouteFavoriteForm::btnSearch_clickHandler()
{
    // The network is checked first; an empty text and a missing vehicle share one dialog.
    if (!_model._isCoverageNetwork)
        Toast::notice("Login.Toast.NoNetworkConnection", 2s);
    else if (text().isEmpty() || !_model.selectedDeviceVO)
        m_dialog.show(EAlertDialogType::ALERTDIALOG_OK, label("sendRouteFavorite.Header.Alerts"),
                      label("sendRouteFavorite.AlertInput"));
    else if (usesWeb)
        m_search.getPointsGeolocalizationGoogle(text);
    else
        m_search.getPointsGeolocalizationVM(text);
}

void sendRouteFavoriteForm::tapRow(int row, bool twice)
{
    selectedRow = row;
    showHelpFor("lstPointDirections");
    // The "see more" row continues the search and never opens the map. A web result opens on the
    // first tap, the other provider's only when twice is set.
    if (DestinationSearch::isSeeMore(results->at<Record>(row)))
        m_search.nueva_busqueda(text);
    else if (usesWeb || twice)
        btnviewMap_clickHandler();
}

Ref<AddressGeocodingVO> sendRouteFavoriteForm::selectedPlace() const
{
    // Without a selected vehicle the answer is null, whatever row is chosen.
    return _model.selectedDeviceVO ? DestinationSearch::placeOf(results->at<Record>(selectedRow)) : nullptr;
}

void sendRouteFavoriteForm::btnviewMap_clickHandler()
{
    // The search is remembered even if no place is selected. GMSearchEngine must be set before the
    // view is pushed, because MapMediator reads it to choose the map.
    _model.lastSearchAddress = text;
    _model.lastListSearchAddress = m_search.rows;
    _model.GMSearchEngine = usesWeb;

    const Ref<AddressGeocodingVO> place = selectedPlace();
    if (!place)
        return Toast::notice("sendRouteFavorite.SendAction.Selected", 3s);
    // mapsContainerGPS reads this in its constructor, so it has to be stored before pushView.
    _model.mapModel->addressGeocodingData = place;
    _model.MultitouchSopported = Device::current().supportsGestures();
    navigator().pushView<mapsContainerGPS>();
}

void sendRouteFavoriteForm::btnsendGPS_clickHandler()
{
    // sendDestination is called even with a null place, and the model takes the place only when it
    // returns true.
    if (const Ref<AddressGeocodingVO> place = selectedPlace(); sendDestination(place))
        _model.mapModel->addressGeocodingData = place;
}

void sendRouteFavoriteForm::showHelpFor(const QString& control)
{
    // The two button names are matched by their beginning, so a suffix is allowed. An unknown name
    // leaves the help as it was.
    if (control == u"txtdirection")
        help = label("sendRouteFavorite.AddressSearch.Label");
    else if (control == u"btnSearch")
        help = label("sendRouteFavorite.Search.Label");
    else if (control.startsWith(u"btnviewMap"))
        help = label("sendRouteFavorite.viewMap.Label");
    else if (control.startsWith(u"btnsendGPS"))
        help = label("sendRouteFavorite.Send.Label");
    else if (control == u"lstPointDirections")
        help = label(usesWeb ? "sendRouteFavoriteGoogle.Points.Label" : "sendRouteFavorite.Points.Label");
}

} // namespace nexavo
