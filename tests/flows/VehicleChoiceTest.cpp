#include "core/settings/Stores.h"
#include "flows/Flow.h"

namespace nexavo {
namespace {

struct VehicleChoiceTest : Flow
{
    static Value rememberedId() { return Datos::store().value(Datos::Device)["Id"]; }

    // Looks at the parent of each button, as all the buttons share one name, and keeps parents
    // whose name ends in Group. That leaves out GpOpenDoors of the main menu. The names come in
    // the order in which findAll() delivers them, on which the ElementsAre checks rely.
    [[nodiscard]] QStringList enabledCommands() const
    {
        QStringList names;
        for (const QQuickItem* button : findAll("ActionButton")) {
            if (button->isEnabled() && button->parentItem()->objectName().endsWith(u"Group"))
                names << button->parentItem()->objectName();
        }
        return names;
    }
};

TEST_F(VehicleChoiceTest, ATapChoosesHalfASecondLaterAndGoesBackOneScreen)
{
    signInAs();
    tap("CmdToCarGroup");
    tap("openDevices");
    EXPECT_FALSE(isEnabled("header"));
    EXPECT_TRUE(textOf("driveNameDevice").endsWith(" Ana Restrepo"));

    tapText("Furgón AB 512 CD");
    // A second tap within the half second replaces the first and starts the wait anew: 499 ms
    // later the old vehicle is still selected.
    tapText("Sedán PBC 7310");
    EXPECT_TRUE(textOf("driveNameDevice").endsWith(" Andrés Muñoz"));
    advance(499ms);
    EXPECT_EQ(textOf("openDevices"), "Camioneta KLM 482");
    // Well past the half second, and long enough for a second step back to show: the screen must
    // be commandstoCar, from which the picker was opened, and not the main menu.
    advance(1s);

    EXPECT_EQ(screen(), "commandstoCar");
    EXPECT_EQ(textOf("openDevices"), "Sedán PBC 7310");
    EXPECT_THAT(enabledCommands(), testing::ElementsAre("OpenDoorsGroup", "CloseDoorsGroup", "HornGroup",
                                                        "SpeedingAlertGroup", "FindMeGroup"));
    EXPECT_EQ(rememberedId(), 502);
    EXPECT_EQ(Datos::store().value(Datos::lastPosIncomingGeoNoActive)["Address"],
              vehicle(502).report()["Address"]);
}

TEST_F(VehicleChoiceTest, ATapBesideTheRowsChoosesTheVehicleUnderTheBand)
{
    signInAs("ana", 0);
    tap("openDevices");
    const QQuickItem& spinner = item("spnDevice");
    // A point 20 units below the top edge of the picker and halfway across, away from the band,
    // yet it is 501 under the band that gets chosen.
    tapAt(spinner.mapToScene({spinner.width() / 2, 20}).toPoint());
    advance(500ms);
    EXPECT_EQ(screen(), "main");
    EXPECT_EQ(rememberedId(), 501);
}

TEST_F(VehicleChoiceTest, BackChoosesNothingEvenAfterATap)
{
    signInAs("ana", 503);
    tap("openDevices");
    tapText("Campero HJT 905");
    EXPECT_EQ(textOf("bntCallDriver"), " N/A ");
    EXPECT_FALSE(isEnabled("bntCallDriver"));
    tap("btnBack");
    // Twice the delay, so a choice still pending from the tap would have taken effect.
    advance(1s);

    EXPECT_EQ(screen(), "main");
    EXPECT_EQ(textOf("openDevices"), "Furgón AB 512 CD");
    EXPECT_TRUE(isEnabled("header"));
    EXPECT_FALSE(model._isSameVehicle);
}

TEST_F(VehicleChoiceTest, AnEmptyOrBlankPhoneOrDriverCountsAsNotAssigned)
{
    // A phone of blanks would otherwise be offered for a call to "tel:" and nothing else.
    standin::Account& ana = *service.fleet.account("ana");
    // Covers the three kinds of gap: an empty string, one of blanks only and a null QString. 501
    // keeps its number as the counter-example.
    const std::pair<int, QString> gaps[] = {{502, ""}, {503, "   "}, {504, QString()}};
    for (const auto& [id, gap] : gaps) {
        ana.vehicle(id)->phone = gap;
        ana.vehicle(id)->driver = gap;
    }
    signInAs("ana", 501);
    tap("openDevices");
    EXPECT_EQ(textOf("bntCallDriver"), QString("+573005550101"));
    EXPECT_TRUE(isEnabled("bntCallDriver"));
    for (const char* name : {"Sedán PBC 7310", "Furgón AB 512 CD", "Campero HJT 905"}) {
        tapText(name);
        EXPECT_EQ(textOf("bntCallDriver"), " N/A ") << name;
        EXPECT_FALSE(isEnabled("bntCallDriver")) << name;
        // Two spaces, because the label is followed by one and " N/A " begins with its own.
        EXPECT_EQ(textOf("driveNameDevice"), label("Header.Information.Driver") + "  N/A ") << name;
    }
}

TEST_F(VehicleChoiceTest, AStolenOrDisabledVehicleOffersNothingAndSaysWhy)
{
    vehicle(505).status = "Disabled";
    signInAs("ana", 503);
    for (const auto& [id, state] : {std::pair{504, "Stolen"}, {505, "Disabled"}}) {
        chooseVehicle(vehicle(id).name);
        acknowledge(QStringLiteral("Header.SelectedDevice.") + state);
        EXPECT_EQ(textOf("header/warning"), label(QStringLiteral("Header.Warning.") + state));
        // One expectation for both buttons: it fails as soon as either of them is enabled.
        EXPECT_FALSE(isEnabled("GpOpenDoors/ActionButton") || isEnabled("FollowmeGroup/ActionButton"));

        tap("CmdToCarGroup");
        EXPECT_THAT(enabledCommands(), testing::IsEmpty());
        // A tap on a disabled command must not even ask for confirmation.
        tap("CloseDoorsGroup");
        EXPECT_EQ(dialogMessage(), QString());
        tap("btnMain");
    }
}

TEST_F(VehicleChoiceTest, TheListAndNotTheRememberedRecordSaysWhetherAVehicleIsStolen)
{
    service.settingsFile = "Version = 4.0\nisShowUpdateAndroid = 1\n";
    service.script(StandIn::RestrictionPath, Answer::body("1"), StandIn::Always);
    rememberUser("ana", 501);
    // Changed only after the record was remembered, so the record does not know of the theft and
    // just the list fetched later does.
    vehicle(501).status = "Stolen";
    launch();
    service.script("GetUserDeviceShort", Answer::late(1s));
    submitCredentials("ana", "ana-2026");
    // The list is still a second away. Until it has come the remembered vehicle must not accept a
    // command.
    EXPECT_FALSE(isEnabled("GpOpenDoors/ActionButton"));

    advance(1s);
    acknowledge("Header.SelectedDevice.Stolen");
    tap("CmdToCarGroup");
    tap("btnMain");
    EXPECT_FALSE(isEnabled("GpOpenDoors/ActionButton"));
}

TEST_F(VehicleChoiceTest, AnOnlyVehicleIsSelectedAndItsButtonOffersToCallIt)
{
    signInAs("bruno", 0);
    EXPECT_EQ(rememberedId(), 601);
    EXPECT_TRUE(isEnabled("GpOpenDoors/ActionButton"));
    tap("openDevices");
    // With a single vehicle there is nothing to pick, so the tap leaves the screen as it is and
    // brings up the dialog.
    EXPECT_EQ(screen(), "main");
    EXPECT_EQ(dialogMessage(), label("formChooseDevice.mobilePhoneMessage"));
}

TEST_F(VehicleChoiceTest, AnAccountWithoutVehiclesIsToldOnceAndCanSendNothing)
{
    signInAs("diego", 0);
    acknowledge("Header.NoExistDevices");
    EXPECT_FALSE(isEnabled("GpOpenDoors/ActionButton"));
    for (const char* button : {"FindMeGroup", "FollowmeGroup"}) {
        tap(button);
        EXPECT_EQ(toast(), label("Main.deviceNotSelectedMessage"));
        // Lets the message go before the next button is tried, or the second check could read the
        // first one's text.
        waitOutToasts();
    }
    tap("CmdToCarGroup");
    EXPECT_THAT(enabledCommands(), testing::ElementsAre("FindMeGroup"));
    tap("btnMain");
    EXPECT_EQ(dialogMessage(), QString());
    EXPECT_EQ(textOf("openDevices"), label("Header.ChooseDevice"));
}

TEST_F(VehicleChoiceTest, ThePickerOfFiveHundredVehiclesOpensOnTheSelectedOne)
{
    // Gives diego 500 vehicles, 1001 to 1500, copied from 601. The markup and quotes in the names
    // have to appear as plain text.
    for (int id = 1001; id <= 1500; ++id) {
        standin::Vehicle added = vehicle(601);
        added.id = id;
        added.name = QStringLiteral("<i>Bus</i> '%1'").arg(id);
        service.fleet.account("diego")->vehicles.append(added);
    }
    signInAs("diego", 1499);
    // The row after the selected 1499, and the last of the list.
    chooseVehicle("<i>Bus</i> '1500'");
    EXPECT_TRUE(shows("<i>Bus</i> '1500'"));
    tap("GpOpenDoors");
    tap("cmdButtonYES");
    // The ids travel as a list inside the list of arguments, hence the nested arrays.
    EXPECT_EQ(callsOf("SendDoorsUnlock"), Value::Array{Value::array({Value::array({1500})})});
}

TEST_F(VehicleChoiceTest, TheAllVehiclesEntryNeverStandsForTheVehicleThatHasItsId)
{
    standin::Account& ana = *service.fleet.account("ana");
    // 6 is also the Id of the entry for all vehicles, as asserted below. The id changes before the
    // alert is raised, because the alert refers to the vehicle by it.
    vehicle(505).id = 6;
    service.fleet.raiseAlert(ana, 6, standin::Fleet::AlertKind::Speed);
    signInAs();
    tap("btnAlertActive");
    chooseVehicle("Camioneta KLM 482");
    chooseVehicle(label("Header.SelectedDevice.All"));

    ASSERT_EQ(model.selectedDeviceVO->Id, 6);
    // Choosing the entry must not ask for the position of vehicle 6, nor replace the remembered
    // 501 further down.
    EXPECT_THAT(callsOf("GetLastPosIncomingMessageByDeviceId"), testing::Each(Value::array({501})));
    EXPECT_FALSE(model.UnlockdoorsAction || model.FindMeAction);
    EXPECT_EQ(model.tempAlertsSelected->size(), std::ssize(ana.alerts));
    EXPECT_EQ(rememberedId(), 501);

    tap("btnMain");
    EXPECT_EQ(textOf("openDevices"), "Camioneta KLM 482");
    tap("openDevices");
    EXPECT_FALSE(shows(label("Header.SelectedDevice.All")));
}

} // namespace
} // namespace nexavo
