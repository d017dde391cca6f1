/*
 * Drives the app with random input while its service answers badly at random, and regularly checks
 * that a way out is left. The test signs in, installs mishap() to choose the answers and then
 * calls step() in a loop; after every hundredth step findsTheWayOut() has to reach a base screen.
 * Input, choices and mishaps all draw from one seeded generator, so an added, removed or reordered
 * draw changes what follows under the same seed.
 */
#include "flows/Flow.h"
#include "runtime/ui/PopUp.h"

#include <QQuickWindow>

#include <random>

namespace nexavo {
namespace {

/// Taps, types, turns the phone and jumps the clock at random, while the stand-in delays, drops and garbles
/// its answers. MONKEY_STEPS and MONKEY_SEED make for longer and other runs.
struct MonkeyTest : Flow
{
    static int setting(const char* name, int fallback)
    {
        return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
    }

    // Yields 0 to limit - 1, so a draw of 1234 with limit 100 gives 34. The limit must be above
    // zero, and oneOf() therefore needs a list with at least one entry.
    int below(qsizetype limit) { return static_cast<int>(random() % static_cast<quint64>(limit)); }

    template <class T>
    T oneOf(const QList<T>& choices)
    {
        return choices[below(choices.size())];
    }

    QPoint anywhere() { return {below(app->stage().width), below(app->stage().height)}; }

    // Walks depth first and drops a hidden or disabled item with all its children. The walk goes
    // on below a match, so a control inside a control is listed too.
    static void collectControls(QQuickItem* parent, QList<QQuickItem*>& controls)
    {
        for (QQuickItem* child : parent->childItems()) {
            if (!child->isVisible() || !child->isEnabled())
                continue;
            if (child->inherits("QQuickAbstractButton") || child->inherits("QQuickTextInput"))
                controls.append(child);
            collectControls(child, controls);
        }
    }

    void tapSomeControl()
    {
        QList<QQuickItem*> controls;
        collectControls(app->stage().window().contentItem(), controls);
        controls.removeIf([&](const QQuickItem* control) {
            return !QRect(0, 0, app->stage().width, app->stage().height).contains(centreOf(*control));
        });
        if (!controls.isEmpty())
            tapAt(centreOf(*oneOf(controls)));
    }

    /// Does what no monkey would hit upon, so that the screens behind a form are reached too.
    void useHead()
    {
        if (isShown("AlertDialogBase") || isShown("ButtonComboBoxImpl") || isShown("NewAccountPanel"))
            return;
        if (isShown("TimeOutPanel")) {
            enter("txtPassword", model.credentials->Password);
            pressKey(Qt::Key_Return);
        } else if (screen() == u"loginView") {
            const QString login = oneOf<QString>({"ana", "ana", "ana", "ana", "ana", "carla", "diego"});
            submitCredentials(login, login + "-2026");
        } else if (screen() == u"setupForm") {
            for (const char* field : {"txt_FirstName", "txt_LastName", "txt_NumberPhone"})
                enter(field, "1");
            pressKey(Qt::Key_Return);
        } else if (screen() == u"sendRouteFavoriteForm") {
            enter("txtdirection", "parque");
            pressKey(Qt::Key_Return);
        }
    }

    void step()
    {
        // One roll picks the action, and the gap between two bounds is its share in percent: 52
        // for a control, 8 for a tap anywhere, 4 for a drag, 12 for a clock jump. A new action has
        // to take its share from another one.
        const int dice = below(100);
        if (dice < 52) {
            tapSomeControl();
        } else if (dice < 60) {
            tapAt(anywhere());
        } else if (dice < 64) {
            drag(anywhere(), anywhere());
        } else if (dice < 66) {
            const QPoint held = anywhere();
            press(held);
            clock.advance(2s);
            release(held);
        } else if (dice < 72) {
            pressKey(oneOf<Qt::Key>(
                {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace}));
        } else if (dice < 74) {
            type(oneOf<QString>({"9", "ñ", "<b>'", "a@b.co"}));
        } else if (dice < 76) {
            turn();
        } else if (dice < 88) {
            // One jump in forty is long; 910 s exceeds the 900 s after which SessionLockTest
            // expects a lock on Android, so the lock panel can be reached as well.
            advance(below(40) == 0 ? oneOf<Duration>({61s, 250s, 910s}) : Duration(below(9000)));
        } else if (dice < 89) {
            service.fleet.raiseAlert(*service.fleet.account("ana"), 501,
                                     static_cast<standin::Fleet::AlertKind>(below(4)));
        } else if (dice < 90 && !phone.posted.isEmpty()) {
            phone.action.notify(phone.posted.last().actionData);
            settle();
        } else {
            useHead();
        }
    }

    Answer mishap(const QString& request)
    {
        // Tiles return before the draw and so use up no random number. One in twelve other
        // requests meets one of seven mishaps; the delay is drawn even when another one is picked,
        // because the list is built first.
        if (request == u"tile" || below(12) != 0)
            return {};
        return oneOf<Answer>({Answer::late(Duration(below(70'000))), Answer::drop(), Answer::runAndDrop(),
                              Answer::status(500), Answer::body("\x03garbage"), Answer::result("text"),
                              Answer::result(Value::array({1, nullptr}))});
    }

    /// Whether someone who only ever backs out gets to a screen from which everything else can be reached.
    bool findsTheWayOut()
    {
        for (int attempt = 0; attempt < 60; ++attempt) {
            const bool isBlocked = app->stage().hasModalPopUp();
            if (!isBlocked &&
                QStringList{"main", "loginView", "DisclaimerView", "setupForm"}.contains(screen()))
                return true;
            if (!tapAWayOut(isBlocked))
                advance(10s);
        }
        return false;
    }

    // Taps the first usable button in the order of the names and tells whether it tapped anything.
    // The search is bound to the topmost modal pop-up, or else to the screen, so a button beneath
    // a dialog is not hit. With isBlocked true a modal pop-up must be on the stack, as top is then
    // dereferenced.
    bool tapAWayOut(bool isBlocked)
    {
        const auto top = std::find_if(PopUp::stack().items().rbegin(), PopUp::stack().items().rend(),
                                      [](const auto& popUp) { return popUp->isModal(); });
        const QString scope = isBlocked ? (*top)->className() : screen();
        for (const char* name : {"cmdButtonOK", "cmbCancel", "cmdButtonNO", "BtnCancelAccount", "BtnAlertOK",
                                 "btnMain", "btnBack", "btnBackL"}) {
            if (QQuickItem* button = find(scope + '/' + name); button && button->isEnabled()) {
                tap(*button);
                return true;
            }
        }
        if (scope == u"ButtonComboBoxImpl")
            tapAt(centreOf(item("_optionsList")));
        return scope == u"ButtonComboBoxImpl";
    }

    std::mt19937 random{static_cast<unsigned>(setting("MONKEY_SEED", 1))};
};

TEST_F(MonkeyTest, NothingBreaksAndThereIsAlwaysAWayOut)
{
    if (below(2) == 0)
        phone.placeAt({4.65, -74.06});
    phone.facts.platform = oneOf<Device::Platform>({Device::Platform::Android, Device::Platform::IOS});
    service.keepsLog = false;
    signInAs();
    // Set only after the sign-in, so that a mishap cannot keep the run from starting on a
    // signed-in app.
    service.chooseAnswer = [this](const QString& request) { return mishap(request); };

    std::map<std::string, int> visits;
    for (int count = 1; count <= setting("MONKEY_STEPS", 600) && !HasFailure(); ++count) {
        SCOPED_TRACE(testing::Message() << "step " << count << " on " << screen().toStdString());
        step();
        ++visits[screen().toStdString()];
        // The default 600 steps give six checks; fewer than 100 give none.
        if (count % 100 == 0) {
            ASSERT_TRUE(findsTheWayOut());
        }
    }
    std::cout << "Steps by screen: " << testing::PrintToString(visits) << '\n';
}

} // namespace
} // namespace nexavo
