/*
 * Drives single controls on a started stage and checks what they show, what they announce and what
 * state they end in. Apart from the status bar test, each test shows a skin from a QML snippet,
 * acts on it by gestures or from code, and reads the outcome from items found by `objectName`.
 * Many expected numbers are pixels that follow from the sizes given in the snippet or to `start`,
 * so they change together.
 */
#include "core/geo/Countries.h"
#include "views/Kit.h"
#include "views/components/ComboBoxVM/ButtonComboBox.h"
#include "views/components/ToggleSwitch/ToggleSwitchVM.h"
#include "views/components/renderers/AlertRenderer.h"

#include <QSignalSpy>

namespace nexavo {
namespace {

using testing::ElementsAre;

struct ControlsTest : Kit
{
    ButtonComboBox& showComboBox(const Ref<Rows>& rows)
    {
        auto* box = new ButtonComboBox(&owner, "País", rows, "Pais");
        show("ButtonComboBoxSkin { width: 300 }", {{"host", QVariant::fromValue(box)}});
        return *box;
    }

    AlertRenderer& showRow(const Value& fields)
    {
        // Held by the fixture because the row is given only a bare pointer to the record.
        alert = recordFrom<DeviceAlertMobileVO>(fields);
        return static_cast<AlertRenderer&>(
            show("AlertRendererSkin { width: 500; columns: AlertColumns { width: 500 } }",
                 {{"alert", QVariant::fromValue(alert.get())}}));
    }

    Ref<DeviceAlertMobileVO> alert;
};

TEST_F(ControlsTest, AChoiceInThePickerBecomesTheComboBoxesLabel)
{
    start();
    ButtonComboBox& box = showComboBox(rowsOf(CountryRow::all()));
    QStringList notices;
    Watchers watchers;
    for (const QString type : {"openend", "selected", "closed"})
        watchers += box.addEventListener(type, [&notices, type] { notices.append(type); });

    tapText("País");
    // The whole list fits, so its height equals that of its content and nothing scrolls.
    EXPECT_EQ(item("_optionsList").height(), item("_optionsList").property("contentHeight").toReal());
    // Neither the title, nor a spot near the window's corner, nor Escape may close the picker: the
    // row tapped next must still be there, and the notices hold a single "closed".
    tap("_title");
    tapAt({2, 790});
    pressKey(Qt::Key_Escape);
    tapText("Venezuela");
    // With the choice made, the label is the only text left, so the picker itself is gone.
    EXPECT_THAT(visibleTexts(), ElementsAre("Venezuela"));
    EXPECT_THAT(std::exchange(notices, {}), ElementsAre("openend", "selected", "closed"));

    box.selectRow(2);
    // Row 0 is not taken: only the call before it is announced, and index 2 keeps its label.
    box.selectRow(0);
    EXPECT_THAT(notices, ElementsAre("selected"));
    EXPECT_EQ(textOf("promptDisplay"), "Ecuador");
    EXPECT_EQ(box.selectedIndex(), 2);
}

TEST_F(ControlsTest, ALongPickerScrollsInsideTheScreenWithoutChoosing)
{
    start();
    const auto rows = Rows::make();
    for (int row = 0; row < 50; ++row)
        rows->append(recordFrom<CountryRow>(Value::object({{"Pais", QString::number(row)}})));
    const ButtonComboBox& box = showComboBox(rows);
    tapText("País");
    // Fifty rows would need more room than this, so the height is capped and the rest is reached
    // by scrolling.
    EXPECT_EQ(item("_optionsList").height(), 540);

    // The drag starts and ends over the rows, and its release must not count as choosing one.
    drag({240, 600}, {240, 300});
    EXPECT_GT(item("_optionsList").property("contentY").toReal(), 100);
    EXPECT_FALSE(box.hasSelection());
    // Width and height change places while the picker is open, and it has to shrink to the lower
    // screen.
    turn();
    EXPECT_LT(item("ButtonComboBoxImpl").height(), 480);
}

TEST_F(ControlsTest, TheSwitchFlipsByATapAndTakesTheNearerSideAfterADrag)
{
    start();
    auto& toggle = static_cast<ToggleSwitchVM&>(show("ToggleSwitchSkinVM { x: 200; y: 200 }"));
    const QSignalSpy changes(&toggle, &ToggleSwitchVM::change);
    const QPoint middle = centreOf(toggle);
    const int half = static_cast<int>(toggle.travel() / 2);
    // Each row starts from the state the one before it left, beginning with off. Moves of 0 and 2
    // flip the switch as a tap does, while 3 is already a drag and falls back to the nearer side.
    // Half the travel still falls back, and one pixel more carries over.
    const std::pair<int, bool> gestures[] = {{0, true},        {2, false},  {3, false},   {half, false},
                                             {half + 1, true}, {150, true}, {-150, false}};
    for (const auto& [distance, selected] : gestures) {
        drag(middle, middle + QPoint(distance, 0));
        EXPECT_EQ(toggle.selected(), selected) << distance;
        // The group sits at 0 when the switch is on and a full travel to the left when it is off.
        EXPECT_EQ(item("contentGroup").x(), selected ? 0 : -toggle.travel()) << distance;
    }
    // Every gesture is announced once, even 3, `half` and 150, which leave the side as it was.
    EXPECT_EQ(changes.size(), std::ssize(gestures));

    press(middle);
    moveTo(middle + QPoint(150, 0));
    // Read before the release, so the group must follow the pointer and stop at its end position.
    EXPECT_EQ(item("contentGroup").x(), 0);
    release(middle + QPoint(150, 0));

    toggle.forceActiveFocus();
    // The release has left the switch on, so Space turns it off.
    pressKey(Qt::Key_Space);
    EXPECT_FALSE(toggle.selected());

    toggle.setEnabled(false);
    // Code can still set a disabled switch, while the tap below must not flip it back.
    toggle.selected = true;
    tapAt(middle);
    EXPECT_EQ(item("contentGroup").x(), 0);
    EXPECT_EQ(toggle.opacity(), 0.8);
}

TEST_F(ControlsTest, ThePlainSwitchSaysYesOrNo)
{
    start();
    show("LabelledToggleSwitchSkinVM {}");
    tapText(label("General.Button.NO"));
    // The switch starts at no, and just one of the two words shows at a time.
    EXPECT_THAT(visibleTexts(), ElementsAre(label("General.Button.YES")));
}

TEST_F(ControlsTest, AnAlertRowNamesItsAlertByLanguageAndPicturesItsLevel)
{
    start();
    const QString notice = label("Setup.Alert.InsufficientData.Header");
    // Of the two cases with event 15, only the Spanish one of level "High" puts the notice before
    // its label. Markup in a label is kept as it came, an empty label gives an empty description,
    // and the level "Other" has no picture.
    const struct
    {
        QString locale;
        int event;
        const char* label;
        const char* level;
        QString description;
        const char* picture;
    } cases[] = {{Labels::Spanish, 15, "Exceso", "High", notice + " Exceso", "art/focusAlertIcon"},
                 {Labels::Spanish, 57, "", "Low", "", "art/focusWarningIcon"},
                 {Labels::Spanish, 20, "Exceso", "NA", "Exceso", "art/focusNormalIcon"},
                 {Labels::Spanish, 20, "<b>Hola</b>", "TPND", "<b>Hola</b>", "art/messageTPND"},
                 {Labels::English, 15, "Exceso", "Other", "Exceso", ""}};
    AlertRenderer& row = showRow(Value::object({}));
    for (const auto& each : cases) {
        speak(each.locale);
        const auto next = recordFrom<DeviceAlertMobileVO>(
            Value::object({{"EventId", each.event}, {"Label", each.label}, {"Level", each.level}}));
        // The row moves on to the new record before the fixture lets go of the old one, or it
        // would hold a pointer to a record that may be gone.
        row.alert = next.get();
        alert = next;
        EXPECT_EQ(textOf("alertDescription"), each.description);
        EXPECT_EQ(item("alertLevelIcon").property("source").toString(), each.picture);
    }
}

TEST_F(ControlsTest, AnAlertRowTellsATapOnItsBoxFromATapOnItsText)
{
    start(320, {640, 960});
    // The label is far too long on purpose: the columns must keep their widths and the text must
    // stay within the row's height.
    AlertRenderer& row = showRow(Value::object({{"Label", QString(500, u'W')}, {"DeviceName", "Sedán"}}));
    EXPECT_EQ(item("alertLevelIcon").width(), 44);
    EXPECT_EQ(item("alertDescription").width(), 190);
    EXPECT_EQ(item("alertDeviceName").width(), 80);
    EXPECT_EQ(item("knowAlerts").x(), 450);
    EXPECT_LE(item("alertDescription").height(), row.height());

    const QSignalSpy ticks(&row, &AlertRenderer::alertRendererClick);
    tap("knowAlerts");
    EXPECT_TRUE(alert->ReadAcknowledgment() && model._isClickOnlyAlert());
    tapText("Sedán");
    EXPECT_FALSE(model._isClickOnlyAlert());
    // A tap on the box and one on the text make one signal between them, and the second pair below
    // brings the count to two.
    EXPECT_EQ(ticks.size(), 1);

    // Beside the texts as on them: a tap that misses the box opens the alert, whatever the tap before it.
    tap("knowAlerts");
    // Two pixels below the row's top edge, in the column of the device name, where the tap has to
    // count as one on the text.
    tapAt(row.mapToScene({item("alertDeviceName").x() + 4, 2}).toPoint());
    EXPECT_FALSE(model._isClickOnlyAlert());
    EXPECT_EQ(ticks.size(), 2);

    alert->ReadAcknowledgment = false;
    // The box is checked right after its field changes, the texts only once the same record has
    // been given again.
    EXPECT_FALSE(item("knowAlerts").property("checked").toBool());
    alert->Label = "Exceso";
    alert->DeviceName = "Furgón";
    row.alert = alert.get();
    EXPECT_EQ(textOf("alertDescription"), "Exceso")
        << "a record given again shows its fields as they are now";
    EXPECT_EQ(textOf("alertDeviceName"), "Furgón");
}

TEST_F(ControlsTest, AButtonsLabelTakesTheColourOfItsState)
{
    start();
    const std::tuple<QByteArray, const char*, const char*, double> skins[] = {
        {"AlertButtonSkin", "#ffffff", "#666666", 1},
        {"AlertButtonSkinDisabled", "#ffffff", "#999999", 1},
        {"MainButtonSkin", "#ffffff", "#999999", 0.8},
        {"TrafficButtonSkin", "#999999", "#999999", 0.8}};
    const auto colour = [this] { return item("labelDisplay").property("color").toString(); };
    for (const auto& [skin, normal, disabled, opacity] : skins) {
        SCOPED_TRACE(skin.constData());
        QQuickItem& button = show(skin + "{ width: 200; height: 100; text: 'Abrir' }");
        press({50, 50});
        // This colour shows only while the button is held, so it is read between press and
        // release. The four skins share it.
        EXPECT_EQ(colour(), "#e4b423");
        release({50, 50});
        EXPECT_EQ(colour(), normal);
        button.setEnabled(false);
        // A skin shows that it is disabled by colour, by opacity or by both: "TrafficButtonSkin"
        // keeps its colour and fades to 0.8, while the two alert skins turn grey and stay opaque.
        EXPECT_EQ(colour(), disabled);
        EXPECT_EQ(button.opacity(), opacity);
    }
}

TEST_F(ControlsTest, APanelCentresItsTitleButNeverLeftOfItsInset)
{
    start();
    QQuickItem& panel = show("PanelSkin { width: 300; height: 200; title: 'Panel' }");
    EXPECT_NEAR(centreOf(item("titleDisplay")).x(), 150, 1);
    // An inset of 20 on either side leaves 260 of the 300.
    EXPECT_EQ(item("contentGroup").width(), 260);
    panel.setProperty("title", QString(60, u'W'));
    // Centred, so wide a title would start left of the panel; instead it is held at the inset and
    // to the width between the insets.
    EXPECT_EQ(item("titleDisplay").x(), 20);
    EXPECT_LE(item("titleDisplay").width(), 260);
}

TEST_F(ControlsTest, FromIOS7OnTheScreensStartBelowTheStatusBar)
{
    // Set before `start`, so that the stage is built as on that platform.
    phone.facts.platform = Device::Platform::IOS;
    start(320, {640, 960});
    EXPECT_EQ(item("navigator").y(), 40);
    // The 40 pixels above the navigator come off its height: 960 - 40 = 920.
    EXPECT_EQ(item("navigator").height(), 920);

    // Version 10 has to be read as a whole number, since its first digit alone would fall below 7.
    // An older version, another system, a missing version and an empty string must all give false.
    EXPECT_TRUE(IOS7ViewNavigatorApplicationSkin("iPhone OS 10.1 iPhone9,1").isIOS7());
    for (const char* other : {"iPhone OS 6.1.3 iPhone4,1", "Linux 3 8.0", "iPhone OS", ""})
        EXPECT_FALSE(IOS7ViewNavigatorApplicationSkin(other).isIOS7()) << other;
}

} // namespace
} // namespace nexavo
