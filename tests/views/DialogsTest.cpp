/*
 * Drives the alert dialogs, the speed dialog and the toasts on a stage with simulated taps, keys
 * and a hand-moved clock. The fixture opens dialogs in one DialogSlot, whose callback appends each
 * result to `answers`; a test opens a dialog, acts on it and compares that list. Tests that loop
 * empty the list after each round, so that a round sees just its own answer. The toast tests leave
 * the slot alone and work by durations.
 */
#include "views/Kit.h"
#include "views/components/ToastVM/Toast.h"
#include "views/components/alertsDialog/dialogSpeedAlert.h"

#include <QTest>

namespace nexavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct DialogsTest : Kit
{
    DialogsTest() { start(); }

    void open(const Ref<Dialog>& dialog)
    {
        slot.open(dialog, [this](const QString& result) { answers.append(result); });
        settle();
    }

    void open(unsigned kind, const QString& message = "Mensaje")
    {
        open(AlertDialogBase::make(kind, "Título", message));
    }

    Ref<dialogSpeedAlert> askForSpeed(double limit, const QString& unit = "Km")
    {
        // The dialog is given no values of its own: its preset comes from the user's unit and the
        // selected device's limit in the model. Both are therefore set before the dialog is made.
        model.user = recordFrom<UserVO>(Value::object({{"DistanceUnit", unit}}));
        model.selectedDeviceVO = recordFrom<DeviceVO>(Value::object({{"SpeedLimit", limit}}));
        auto dialog = std::make_shared<dialogSpeedAlert>();
        open(dialog);
        return dialog;
    }

    [[nodiscard]] QString speed() const { return textOf("txtSpeedInput"); }
    [[nodiscard]] QString toast() const
    {
        return isShown("Toast") ? textOf("Toast/labelDisplay") : QString();
    }

    // As a member of the derived fixture it is destroyed before the stage, which belongs to Kit.
    DialogSlot slot;
    QStringList answers;
};

TEST_F(DialogsTest, EachKindShowsItsOwnButtonsAndGivesTheirAnswers)
{
    using Buttons = QList<std::pair<QString, QString>>;
    // An empty pair of braces is a null string: such a button still gives one answer, but one
    // without a result.
    const std::pair<unsigned, Buttons> kinds[] = {
        {EAlertDialogType::ALERTDIALOG_OK, {{"General.Button.OK", {}}}},
        {EAlertDialogType::ALERTDIALOG_YESNO, {{"General.Button.YES", "YES"}, {"General.Button.NO", "NO"}}},
        {EAlertDialogType::ALERTDIALOG_ENABLEDISABLE,
         {{"CommandsToCar.Action.Button.Enable", "YES"},
          {"CommandsToCar.Action.Button.Disable", "NO"},
          {"General.Button.Cancel", "CANCEL"}}},
        {EAlertDialogType::ALERTCALLPHONE, {{"General.Button.Call", {}}, {"General.Button.Back", {}}}},
        {EAlertDialogType::ALERTDIALOG_ACTUALIZE,
         {{"Header.ActualizeVersion.Now", "YES"}, {"Header.ActualizeVersion.Later", "NO"}}}};
    for (const auto& [kind, buttons] : kinds) {
        for (const auto& [caption, result] : buttons) {
            // An answer closes the dialog, so it is opened anew for each of its buttons.
            open(kind);
            // The 2 stands for title and message; with the two captions of ALERTDIALOG_YESNO that
            // makes 4 texts, so a button of another kind would be noticed.
            EXPECT_EQ(visibleTexts().size(), 2 + buttons.size());
            tapText(label(caption));
            EXPECT_THAT(std::exchange(answers, {}), ElementsAre(result));
            EXPECT_THAT(visibleTexts(), IsEmpty());
        }
    }
}

TEST_F(DialogsTest, OnlyItsOwnerEndsABusyDialog)
{
    open(EAlertDialogType::ALERTDIALOG_LOGIN);
    // Neither a tap near the corner of the stage nor Escape may end this kind; only slot.remove()
    // below does.
    tapAt({2, 2});
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(isShown("busyIndicator"));
    EXPECT_THAT(visibleTexts(), ElementsAre("Título", "Mensaje"));
    slot.remove();
    settle();
    // The lists are joined so that one check covers both: the dialog is gone, and its removal gave
    // no answer.
    EXPECT_THAT(visibleTexts() + answers, IsEmpty());
}

TEST_F(DialogsTest, TheFirstAnswerIsFinalAndTheKeyboardCanGiveIt)
{
    open(EAlertDialogType::ALERTDIALOG_YESNO);
    // Measured while the dialog is open, since the button may be gone once NO is clicked.
    const QPoint yes = centreOf(item("cmdButtonYES"));
    // No settle() comes between this click and the tap on YES, so the second press may arrive
    // while the dialog is still closing. It must add no second answer.
    QTest::mouseClick(&stage->window(), Qt::LeftButton, {}, centreOf(item("cmdButtonNO")));
    tapAt(yes);

    open(EAlertDialogType::ALERTDIALOG_YESNO);
    // Two Tabs lead to the YES button and Space presses it, which gives the second entry of the
    // list.
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Space);
    EXPECT_THAT(answers, ElementsAre("NO", "YES"));
}

TEST_F(DialogsTest, TheCallButtonDialsNothingButANumberAndOnlyWhereItCan)
{
    model.devices->append(recordFrom<DeviceVO>(Value::object({{"Phone", "+57 300#1?x=/"}})));
    // Both rounds tap the same button, yet one URL is expected: the round without mobile network
    // must open nothing.
    for (const bool canCall : {false, true}) {
        model._isSupportNetworkMobile = canCall;
        open(EAlertDialogType::ALERTCALLPHONE);
        tap("bntCallDriver");
    }
    // Everything but the leading plus and the digits is percent-encoded. A bare # or ? would
    // otherwise end the number and begin a fragment or a query.
    EXPECT_THAT(phone.openedUrls, ElementsAre("tel:+57%20300%231%3Fx%3D%2F"));
}

TEST_F(DialogsTest, AHugeMessageStaysPlainAndLeavesTheButtonInReachAfterATurn)
{
    // The markup must appear as text, and the 3000 letters without a space give no place to break
    // between words.
    open(EAlertDialogType::ALERTDIALOG_OK, "<img src='absent.png'>" + QString(3000, u'W'));
    turn();
    EXPECT_EQ(item("message").property("textFormat").toInt(), Qt::PlainText);
    EXPECT_THAT(clippedTexts(), IsEmpty());
    // The turn makes the stage 800 by 480, so its centre is (400, 240). Two pixels are allowed for
    // rounding.
    EXPECT_LE((centreOf(item("AlertDialogBase")) - QPoint(400, 240)).manhattanLength(), 2);
    tap("cmdButtonOK");
    EXPECT_EQ(answers.size(), 1);
}

TEST_F(DialogsTest, TheSpeedIsPresetInTheUsersUnitAndHandedOverUnlessCancelled)
{
    // 100 km is 62.1 miles, shown as 62; a limit that is not set shows as 0. The null result marks
    // the case that is cancelled.
    const struct
    {
        double limit;
        const char* unit;
        const char* preset;
        const char* button;
        QString result;
    } cases[] = {{100, "Km", "100", "cmdButtonEnable", "ENABLE"},
                 {100, "Mile", "62", "cmdButtonDisable", "DIABLE"},
                 {NotSet, "Km", "0", "cmbCancel", {}}};
    for (const auto& each : cases) {
        const auto dialog = askForSpeed(each.limit, each.unit);
        EXPECT_EQ(speed(), each.preset);
        tap(each.button);
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(each.result));
        // The dialog is still held here after it has closed, so its value can be read. After a
        // cancel that value is empty, although the field showed 0.
        EXPECT_EQ(dialog->valueTextInput(), each.result.isNull() ? "" : each.preset);
    }
}

TEST_F(DialogsTest, TheSpeedTakesDigitsUpTo200AndNeverGoesBelowZero)
{
    askForSpeed(25);
    // The 0 turns 25 into 250, which is brought down to 200. The 9 typed next changes nothing.
    type("0");
    EXPECT_EQ(speed(), "200");
    type("9");
    EXPECT_EQ(speed(), "200");
    // The limit of 200 applies to typing only: the button adds its 5 and gets 205.
    tap("cmdAddSpeed");
    EXPECT_EQ(speed(), "205");

    // Only the 7 is kept. One step down gives 2, and the next would give -3 but stops at 0.
    enter("txtSpeedInput", "-x.7");
    tap("cmdDecreaseSpeed");
    EXPECT_EQ(speed(), "2");
    tap("cmdDecreaseSpeed");
    EXPECT_EQ(speed(), "0");

    // The tap gives the field the focus, which the turn must take away again.
    tap("txtSpeedInput");
    turn();
    EXPECT_FALSE(item("txtSpeedInput").hasActiveFocus());
}

TEST_F(DialogsTest, ToastsTakeTurnsAndCanBeWithdrawn)
{
    Toast::show("uno", 1s);
    const auto second = Toast::show("dos");
    const auto third = Toast::show("tres");
    Toast::show("cuatro");
    // Cancelled while it still waits, so "dos" is never shown and "tres" follows "uno" directly.
    second->cancel();

    clock.advance(999ms);
    EXPECT_THAT(visibleTexts(), ElementsAre("uno"));
    advance(1ms);
    EXPECT_THAT(visibleTexts(), ElementsAre("tres"));
    third->cancel();
    settle();
    // "cuatro" was shown without a duration: it is still there 3.5 s after "tres" was withdrawn,
    // and gone after 4 s.
    advance(3500ms);
    EXPECT_EQ(toast(), "cuatro");
    advance(500ms);
    EXPECT_EQ(toast(), QString());
}

TEST_F(DialogsTest, AToastFollowsItsGravityAndLetsTapsThrough)
{
    const QQuickItem& beneath =
        show("MouseArea { property int taps; anchors.fill: parent; onClicked: ++taps }");
    const auto notice = Toast::show("aviso", 1min);
    // Settles before measuring, because the new position is read from the item itself.
    const auto placed = [&](uint flags, double x = 0, double y = 0) {
        notice->setGravity(flags, x, y);
        settle();
        return QRectF(item("Toast").position(), item("Toast").size());
    };
    constexpr uint centred = Toast::HORIZONTAL_CENTER | Toast::VERTICAL_CENTER;
    // With opposite flags set together, TOP and LEFT win. The margin is 36 on both sides.
    EXPECT_EQ(placed(Toast::TOP | Toast::BOTTOM | Toast::LEFT | Toast::RIGHT).topLeft(), QPointF(36, 36));
    // RIGHT alone leaves the toast at the bottom: on the stage of 480 by 800, less the margin of
    // 36, its corner is at (444, 764).
    EXPECT_EQ(placed(Toast::RIGHT).bottomRight(), QPointF(444, 764));
    // Offsets on a centred toast move it left and up: from (240, 400) by 10 and 20 to (230, 380).
    EXPECT_LE((placed(centred, 10, 20).center() - QPointF(230, 380)).manhattanLength(), 1);

    tap("Toast");
    EXPECT_EQ(beneath.property("taps"), 1);
}

} // namespace
} // namespace nexavo
