/*
 * Draws the controls, drawings, dialogs, picker and toast at three screen densities, saves a
 * picture of each state and fails where a text is clipped. The parameterized tests start the stage
 * themselves, since its size depends on the density. A separate test needs no stage: it renders
 * each drawing into an image and examines the pixels.
 */
#include "core/geo/Countries.h"
#include "runtime/ui/Artwork.h"
#include "views/Kit.h"
#include "views/components/ComboBoxVM/ButtonComboBox.h"
#include "views/components/ToastVM/Toast.h"
#include "views/components/actions/containers/Drawer.h"
#include "views/components/alertsDialog/dialogSpeedAlert.h"

#include <QDirIterator>
#include <QPainter>

namespace nexavo {
namespace {

QStringList drawings()
{
    const QString root = ":/assets/";
    QStringList names;
    // Turns a path such as ":/assets/icons/close.svg" into "icons/close": the root is cut off in
    // front and the four characters of ".svg" at the end.
    for (QDirIterator file(root, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        names.append(file.next().mid(root.size()).chopped(4));
    // The iterator promises no order, and a sorted list keeps the pictures comparable between
    // runs.
    names.sort();
    return names;
}

bool isBlank(const QImage& image)
{
    // Blank means fully transparent, whatever the colour; an image without pixels counts as blank
    // too.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return false;
        }
    }
    return true;
}

/// The pictures stay in the build folder, under `screenshots`.
struct GalleryTest : Kit, testing::WithParamInterface<int>
{
    // Sizes are given for density 160: 320 by 480 becomes 480 by 720 at 240, and 640 by 960 at
    // 320.
    static QSize scaled(QSize size) { return size * GetParam() / 160; }

    void look(const QString& name)
    {
        // Settles first, so that the picture and the check for clipped texts see the finished
        // layout.
        settle();
        screenshot(QStringLiteral("gallery-%1-%2").arg(name).arg(GetParam()));
        EXPECT_THAT(clippedTexts(), testing::IsEmpty()) << name.toStdString();
    }
};

TEST_P(GalleryTest, TheControlsAndDrawingsAreWhole)
{
    start(GetParam(), scaled({860, 920}));
    QVariantList alerts;
    for (const char* level : {"High", "Low", "NA", "TPND"}) {
        auto* alert = new DeviceAlertMobileVO;
        // QML gets the alerts as plain pointers, so the fixture's `owner` keeps them alive.
        alert->setParent(&owner);
        alert->Label = level;
        alert->Level = level;
        alert->DeviceName = "Sedán";
        alert->CreatedStr = "05/03/2026 09:30";
        alerts.append(QVariant::fromValue(alert));
    }
    auto* drawer = new Drawer(&owner);
    drawer->ContainerButtomsHeight = 20;
    drawer->open();
    auto* comboBox = new ButtonComboBox(&owner, "País", rowsOf(CountryRow::all()), "Pais");

    show("Gallery {}", {{"comboBox", QVariant::fromValue(comboBox)},
                        {"drawer", QVariant::fromValue(drawer)},
                        {"alerts", alerts},
                        {"drawings", drawings()}});
    look("controls");
    // The shelves must end above the lower edge of the stage, or the picture would miss part of
    // them.
    EXPECT_LT(item("shelves").y() + item("shelves").height(), stage->height());
}

TEST_P(GalleryTest, ThePopUpsFitTheSmallestPhone)
{
    start(GetParam(), scaled({320, 480}));
    const QString title = label("Main.Nexavo");
    const QString message = label("Main.LogOut");
    for (const QString platform : {"AND", "IOS"}) {
        model._currentOS = platform;
        // Each platform gets its own slot, which is gone before the model is switched to the next
        // one.
        DialogSlot slot;
        for (unsigned kind = 1; kind <= 6; ++kind) {
            slot.show(kind, title, message);
            look(QStringLiteral("dialog%1-%2").arg(kind).arg(platform));
        }
        const auto speed = std::make_shared<dialogSpeedAlert>();
        speed->header = title;
        speed->message = label("CommandsToCar.Action.SpeedOnce.Label");
        slot.open(speed);
        look("speed-" + platform);
    }
    // Picker and toast are opened without settling between them, so one picture shows both.
    ButtonComboBoxImpl::ask(label("Setup.Country"), rowsOf(CountryRow::all()), "Pais", {});
    Toast::show(label("Main.deviceNotSelectedMessage"));
    look("picker-and-toast");
}

INSTANTIATE_TEST_SUITE_P(Densities, GalleryTest, testing::Values(160, 240, 320),
                         testing::PrintToStringParamName());

TEST(DrawingsTest, NoneIsBlankAndNoIconIsCutByItsEdge)
{
    // Guards the loop, which would pass without checking anything if the resources were not found.
    ASSERT_GT(drawings().size(), 50);
    for (const QString& name : drawings()) {
        QImage image = Artwork::render(name, {96, 96});
        EXPECT_FALSE(isBlank(image)) << name.toStdString();
        if (!name.startsWith(u"icons/"))
            continue;
        QPainter painter(&image);
        // In this mode the fill erases to transparent, so its black does not matter.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        // Erases pixels 1 to 94 both ways and leaves a frame one pixel wide. Whatever remains
        // there belongs to an icon that touches the edge.
        painter.fillRect(1, 1, 94, 94, Qt::black);
        // The painter must let go of the image before its pixels are read.
        painter.end();
        EXPECT_TRUE(isBlank(image)) << name.toStdString();
    }
}

} // namespace
} // namespace nexavo
