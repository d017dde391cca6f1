/*
 * Takes the app through its screens on several phones and in two languages, photographs them in
 * both orientations and fails where a text is clipped. `look` does this for the screen that shows,
 * so the first tests are routes through the app with a `look` at each stop. The others compare
 * rectangles in window coordinates, to tell whether controls overlap or stay in view. The passes
 * over the orientations turn the phone twice, so each ends as it began and the following taps meet
 * the layout they expect.
 */
#include "flows/MapFlow.h"

namespace nexavo {
namespace {

struct Phone
{
    const char* name;
    Device::Facts facts;
};

/// Every screen in both orientations; the screenshots stay in the build folder.
struct LookTest : MapFlow, testing::WithParamInterface<std::tuple<Phone, const char*>>
{
    LookTest() { phone.facts = std::get<0>(GetParam()).facts; }

    static QString locale() { return std::get<1>(GetParam()); }

    void look(const QString& name)
    {
        // The orientation is only a label here: the phone has to be in portrait on entry for the
        // names to be true. A file is called, for example, `login-portrait-160-es_ES`.
        for (const char* orientation : {"portrait", "landscape"}) {
            const QString file =
                QStringList{name, orientation, std::get<0>(GetParam()).name, locale()}.join(u'-');
            // A map still waiting for its tiles would be photographed with gaps.
            waitForTiles();
            screenshot(file);
            EXPECT_THAT(clippedTexts(), testing::IsEmpty()) << file.toStdString();
            turn();
        }
    }

    void lookAtPopUp(const QString& name, const QString& opener, const QString& closer)
    {
        tap(opener);
        look(name);
        tap(closer);
    }
};

TEST_P(LookTest, NothingIsClippedBeforeTheMenu)
{
    rememberUser("ana", 501, locale());
    launch();
    look("login");
    lookAtPopUp("new-account", "btnNewAccount", "BtnCancelAccount");
    tap("btnDemo");
    look("demo-picker");
    pressKey(Qt::Key_Escape);

    // `bruno` is not the user remembered above, and this sign-in leads through the terms to the
    // settings.
    submitCredentials("bruno", "bruno-2026");
    look("terms");
    tap("DisclaimerCheckbox");
    tap("btnOK");
    look("toast");
    // Otherwise the toast could still be in the picture of the settings.
    waitOutToasts();
    look("settings");
}

TEST_P(LookTest, NothingIsClippedInASession)
{
    std::erase_if(service.fleet.account("ana")->alerts,
                  [](const Value& alert) { return alert["Level"] == "TPND"; });
    signInAs("ana", 501, locale());
    look("menu");
    lookAtPopUp("vehicles", "openDevices", "btnBack");

    tap("CmdToCarGroup");
    lookAtPopUp("parking", "ParkingOnceGroup", "cmbCancel");
    lookAtPopUp("speed", "SpeedAlertOnceGroup", "cmbCancel");
    // Closing this question with yes lets the command go ahead, unlike the cancelled pop-ups
    // before it, so the later picture of the commands follows two confirmed commands.
    lookAtPopUp("question", "CloseDoorsGroup", "cmdButtonYES");
    tap("HornAndBlinkersGroup");
    tap("cmdButtonYES");
    advance(8s);
    look("commands");
    tap("btnMain");

    tap("btnAlertActive");
    tap("knowAlerts");
    look("alerts");

    // 901 s is a second over fifteen minutes without a touch; one tap follows before the picture
    // of the locked screen.
    advance(901s);
    tapAt({5, 200});
    look("locked");
}

TEST_P(LookTest, NothingIsClippedOnTheVehicleMap)
{
    signInAs("ana", 501, locale());
    tap("FindMeGroup");
    look("map-finding");
    // The first picture is taken while the search runs, the second once its time has passed with a
    // second to spare.
    advance(ActionTime + 1s);
    look("map-found");

    openDrawer();
    tap("VTMap/btnTraffic");
    tap("btn_FollowMe");
    advance(2min);
    look("map-following");
}

TEST_P(LookTest, NothingIsClippedAroundAlertsAndDestinations)
{
    phone.placeAt({4.65, -74.06});
    signInAs("ana", 501, locale());
    tap("btnAlerts");
    tapText("Estacionado");
    advance(2s);
    look("alert-map");
    tap("btnBack");
    look("alert-message");
    tap("btnMain");

    tap("sendGPSGroup");
    enter("txtdirection", "parque");
    tap("btnSearch");
    tapText("Parque de la 93, Bogotá");
    look("search");
    tap("btnviewMapPort");
    tap("btnSendtoGPS");
    look("destination");

    // The two-second press outlasts the holds of 1700 ms and 612 ms that `MapHoldTest` uses for
    // the two platforms.
    press(middle() + QPoint(20, 60));
    advance(2s);
    release(middle() + QPoint(20, 60));
    look("held");
}

// The destination map opens under a finger that has just tapped the search screen, and a second tap meant
// for the search must not send the destination.
TEST_P(LookTest, TheDestinationMapSendsFromWhereTheSearchHasNoControl)
{
    const auto inWindow = [](const QQuickItem& part) { return part.mapRectToScene(part.boundingRect()); };
    const auto searchControls = [&] {
        // Some controls exist once for each orientation, so portrait asks for `btnviewMapPort` and
        // landscape for `btnviewMap`.
        const bool landscape = app->stage().landscape;
        QList<std::pair<QString, QRectF>> controls;
        for (const QString name :
             {"btnSearch", "btnGMProvider", "lstPointDirections", landscape ? "btnviewMap" : "btnviewMapPort",
              landscape ? "btnsendGPS" : "btnsendGPSPort"})
            controls.append({name, inWindow(item(name))});
        return controls;
    };
    const QString place = "Parque de la 93, Bogotá";

    phone.placeAt({4.65, -74.06});
    signInAs("ana", 501, locale());
    tap("sendGPSGroup");
    enter("txtdirection", "parque");
    tap("btnSearch");
    // Before a send, during one, which both strips show, and after it, when only the map shows it.
    for (const std::string_view moment : {"before", "during", "after"}) {
        tapText(place);
        if (moment == "during")
            tap("btnsendGPSPort");
        EXPECT_EQ(isShown("headerResults"), moment == "during");
        QList<std::pair<QString, QRectF>> controls[2];
        for (int turns = 0; turns < 2; ++turns) {
            // The orientation is the index, 0 for portrait and 1 for landscape. The rectangles
            // have to be taken now, while the search screen is up, to be compared with the map
            // opened below.
            controls[app->stage().landscape] = searchControls();
            turn();
        }
        tap("btnviewMapPort");
        ASSERT_EQ(screen(), "mapsContainerGPS");
        EXPECT_EQ(isShown("headerResults"), moment != "before");
        for (int turns = 0; turns < 2; ++turns) {
            const bool landscape = app->stage().landscape;
            const QRectF send = inWindow(item("btnSendtoGPS"));
            // Only rectangles of the same orientation are compared, because a second tap lands
            // where the first one did.
            for (const auto& [name, control] : controls[landscape])
                EXPECT_FALSE(send.intersects(control))
                    << moment << (landscape ? " landscape: " : " portrait: ") << name.toStdString();
            turn();
        }
        // The send has to finish and its dialog be closed here, or the last round would not start
        // from a completed send.
        if (moment == "during") {
            advance(ActionTime);
            acknowledge("sendRouteFavorite.SendedGPS");
        }
        tap("btnMain");
    }
}

// Three phones in two languages make six runs of each test, named like `160_es_ES`.
INSTANTIATE_TEST_SUITE_P(
    Phones, LookTest,
    testing::Combine(testing::Values(Phone{"160", {Device::Platform::Android, {320, 480}, 160}},
                                     Phone{"240", {}},
                                     Phone{"320", {Device::Platform::IOS, {640, 960}, 326}}),
                     testing::Values("es_ES", "en_US")),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + '_' + std::get<1>(info.param);
    });

/// The settings screen's help speaks of the field being filled in, so it must show whole without scrolling,
/// even where the screen is shortest: on a small iPhone, whose status bar takes 40 pixels of it.
struct SettingsHelpLookTest : Flow, testing::WithParamInterface<const char*>
{
    SettingsHelpLookTest() { phone.facts = {Device::Platform::IOS, {320, 480}, 160}; }

    void expectWholeHelp(const QString& shot)
    {
        const QQuickItem& help = item("idGroupObs");
        const QQuickItem* form = help.parentItem();
        // The climb ends only at a flickable, so the help has to lie inside one.
        while (!form->inherits("QQuickFlickable"))
            form = form->parentItem();
        const auto sceneRect = [](const QQuickItem& shown) {
            return shown.mapRectToScene(QRectF({}, shown.size()));
        };
        screenshot(shot);
        // The flickable's rectangle is the visible window while the help moves with the scrolled
        // content, so a help that is partly out of view is not contained.
        EXPECT_TRUE(sceneRect(*form).contains(sceneRect(help))) << shot.toStdString();
    }
};

TEST_P(SettingsHelpLookTest, TheHelpShowsWholeOnTheShortestScreen)
{
    rememberUser("ana", 501, GetParam());
    launch();
    submitCredentials("bruno", "bruno-2026");
    acceptTerms();
    for (const char* field : {"", "idVibrations"}) {
        if (*field)
            tap(field);
        for (const char* orientation : {"portrait", "landscape"}) {
            expectWholeHelp(QStringList{"settings-help", field, orientation, GetParam()}.join(u'-'));
            turn();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SmallIPhone, SettingsHelpLookTest, testing::Values("es_ES", "en_US"));

/// The vehicle map, on the two phones that its layouts are drawn for.
struct VehicleMapLookTest : MapFlow, testing::WithParamInterface<std::tuple<Phone, const char*>>
{
    VehicleMapLookTest() { phone.facts = std::get<0>(GetParam()).facts; }

    static QRectF inWindow(const QQuickItem& part) { return part.mapRectToScene(part.boundingRect()); }
};

TEST_P(VehicleMapLookTest, TheActionsTabIsScaledLikeTheRestAndLeavesTheInfoWindowFree)
{
    const auto& [device, locale] = GetParam();
    signInAs("ana", 501, locale);
    // An address long enough to take a second line.
    service.script("GetLastPosIncomingMessageByDeviceId",
                   Answer::result(Value::object(
                       {{"CreateDateStr", "2026-03-05 09:07:59"},
                        {"Latitude", 4.7236},
                        {"Longitude", -74.0311},
                        {"Address", "AVENIDA CARRERA 7 # 156-68, TORRE NORTE, CENTRO EMPRESARIAL, BOGOTÁ"},
                        {"Speed", 42}})),
                   StandIn::Always);
    findVehicle();
    // Sizes divided by this factor can be held against one number on both phones: at a factor of
    // 1.5, a tab 45 pixels tall would count as 30.
    const double scale = Density::scaled(1);
    for (const char* orientation : {"portrait", "landscape"}) {
        const QString file = QStringList{"vehicle-map", orientation, device.name, locale}.join(u'-');
        waitForTiles();
        screenshot(file);
        EXPECT_THAT(clippedTexts(), testing::IsEmpty()) << file.toStdString();
        // The overlap check below means nothing unless the info window is up.
        ASSERT_TRUE(isShown("infoWindow")) << file.toStdString();
        EXPECT_FALSE(inWindow(item("infoWindow")).intersects(inWindow(item("menu/openButton"))))
            << file.toStdString();
        const QQuickItem& tab = item("menu/openButton/tab");
        EXPECT_NEAR(tab.height() / scale, 30, 0.5) << file.toStdString();
        EXPECT_NEAR(item("menu/openButton/tab/labelDisplay").property("font").value<QFont>().pixelSize() /
                        scale,
                    11, 0.5)
            << file.toStdString();
        turn();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Phones, VehicleMapLookTest,
    testing::Combine(testing::Values(Phone{"480x800@240", {}},
                                     Phone{"720x1280@320", {Device::Platform::Android, {720, 1280}, 320}}),
                     testing::Values("es_ES", "en_US")),
    [](const auto& info) {
        // `480x800@240` gives `240`, since GoogleTest takes only letters, digits and underscores
        // in a test name. Without an `@` the whole name would stay, as `npos + 1` is 0.
        const std::string phone = std::get<0>(info.param).name;
        return phone.substr(phone.find('@') + 1) + '_' + std::get<1>(info.param);
    });

} // namespace
} // namespace nexavo
