/*
 * Checks when observable fields and lists tell their watchers of a change, and that dropping a
 * watcher ends its subscription.
 */
#include "runtime/events/ObservableList.h"
#include "support/Testing.h"

namespace nexavo {
namespace {

using testing::ElementsAre;

class Sample : public QObject
{
    Q_OBJECT

public:
    NX_FIELD(QString, text)
    NX_FIELD(double, real)
    NX_FIELD(bool, flag, true)
    NX_FIELD(Ref<ObservableList<int>>, list, ObservableList<int>::make({1}))
};

TEST(Field, NotifiesAtOnceAndOnlyOnAChange)
{
    Sample sample;
    QStringList changes;
    Watchers watchers;
    watchers +=
        sample.text.watch([&](const QString& now, const QString& old) { changes << old + ">" + now; });
    watchers += sample.real.watch([&] { changes << "real"; });

    // The text starts out null, which differs from empty, so this counts as a change though both
    // print as nothing. The number starts as `NotSet`, so assigning that below does not.
    sample.text = "";
    sample.text = "a";
    sample.text = "a";
    sample.real = NotSet;
    sample.setProperty("text", "b");

    EXPECT_THAT(changes, ElementsAre(">", ">a", "a>b"));
    EXPECT_EQ(sample.property("flag"), true);
}

TEST(Field, ComparesListsByIdentity)
{
    Sample sample;
    int replaced = 0;
    int edited = 0;
    const Watcher onField = sample.list.watch([&] { ++replaced; });
    const Watcher onList = sample.list->watch([&] { ++edited; });

    sample.list->append(2);
    sample.list = sample.list();
    EXPECT_EQ(replaced, 0);
    // Equal contents do not matter: this is another list, so the field reports it, while `onList`
    // still watches the former one.
    sample.list = ObservableList<int>::make({1, 2});
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(edited, 1);
}

TEST(Watcher, EndsItsSubscriptionEvenInTheMiddleOfANotification)
{
    const int before = Subscription::alive();
    auto sample = std::make_unique<Sample>();
    int calls = 0;
    Watcher second;
    // This callback destroys both the other watcher and the object that is in the middle of
    // notifying. The notification must then neither call `second` nor touch the freed object, and
    // the count is back at `before` while `first` is still in scope.
    const Watcher first = sample->flag.watch([&] {
        second.reset();
        sample.reset();
    });
    second = sample->flag.watch([&] { ++calls; });

    sample->flag = false;

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Subscription::alive(), before);
}

} // namespace
} // namespace nexavo

#include "FieldTest.moc"
