// Every caption of the condition dialogs fits its place at a readable size,
// and no two controls of one container overlap.
#include "conditions/ProfileSketch.h"
#include "conditions/frmEmis.h"
#include "conditions/frmInitConc.h"
#include "conditions/frmSimTime.h"
#include "tests/conditions/ConditionsFixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <memory>

using namespace dwello;
using dwello::testing::ConditionsTest;

namespace {

// Adds nothing to ConditionsTest; it only groups the layout checks.
class Layout : public ConditionsTest {};

std::string Name(const QWidget* w)
{
    // Takes the visible text according to the widget type: label text, button text or group title,
    // falling back to the object name. For example, a QLabel reading Room 1 gives QLabel "Room 1"
    // in a failure message.
    const QString text = qobject_cast<const QLabel*>(w) ? qobject_cast<const QLabel*>(w)->text()
        : qobject_cast<const QAbstractButton*>(w)      ? qobject_cast<const QAbstractButton*>(w)->text()
        : qobject_cast<const QGroupBox*>(w)            ? qobject_cast<const QGroupBox*>(w)->title()
                                                       : w->objectName();
    return (QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" \"") + text
            + QLatin1Char('"'))
        .toStdString();
}

void ExpectCaptionFits(const QWidget* w)
{
    const QFontMetrics metrics(w->font());
    // 7.5 points is the smallest size accepted for any caption.
    EXPECT_GE(w->font().pointSizeF(), 7.5) << Name(w) << " is drawn too small";
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->wordWrap()) {
            // A wrapped label is measured at its own width against a very tall rectangle, so only
            // the height it needs is tested against the height it has.
            const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 100000),
                                                      Qt::TextWordWrap, label->text());
            EXPECT_LE(needed.height(), label->height()) << Name(w);
        } else {
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << Name(w);
            EXPECT_LE(metrics.height(), label->height()) << Name(w);
        }
    } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        QString text = button->text();
        // Strips the mnemonic ampersands the way they are drawn: "&OK" becomes "OK", and "&&"
        // becomes a single "&", because only an ampersand not followed by another one is removed.
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        // Leaves room beside the text: 20 pixels for a radio button's indicator and 8 for any
        // other button.
        const int indicator = qobject_cast<const QRadioButton*>(w) ? 20 : 8;
        EXPECT_LE(metrics.horizontalAdvance(text) + indicator, button->width()) << Name(w);
    } else if (auto* frame = qobject_cast<const QGroupBox*>(w)) {
        // A group title must fit with 16 pixels to spare inside the frame's width.
        EXPECT_LE(metrics.horizontalAdvance(frame->title()) + 16, frame->width()) << Name(w);
    }
}

// The shown children of one container, whose rectangles must not overlap;
// the sketch lies under its own tick labels by design.
void ExpectNoOverlap(const QWidget* container)
{
    std::vector<const QWidget*> shown;
    for (const QObject* child : container->children()) {
        auto* w = qobject_cast<const QWidget*>(child);
        // Hidden widgets, separate windows and the profile sketch are left out; the sketch may lie
        // under its tick labels.
        if (w && !w->isHidden() && !w->isWindow() && !qobject_cast<const ProfileSketch*>(w))
            shown.push_back(w);
    }
    // Each unordered pair is compared once, so a single overlap yields a single failure naming
    // both widgets.
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << Name(shown[i]) << " overlaps " << Name(shown[j]);
}

void ExpectTidy(QWidget& dialog)
{
    // The dialog's direct children are checked for overlap here. Group boxes are checked in the
    // loop below, but other inner containers such as tab pages are not, so the caller checks them
    // itself.
    ExpectNoOverlap(&dialog);
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (w->isHidden())
            continue;
        ExpectCaptionFits(w);
        if (qobject_cast<QGroupBox*>(w) || w->parentWidget() == nullptr)
            ExpectNoOverlap(w);
        // Every control lies inside its container.
        const QWidget* parent = w->parentWidget();
        // Widgets belonging to a tab widget, and those placed directly in its parts, are exempt
        // from the containment check.
        const bool tabInnards = qobject_cast<const QTabWidget*>(parent)
            || (parent && qobject_cast<const QTabWidget*>(parent->parentWidget()));
        if (parent && !tabInnards) {
            EXPECT_TRUE(parent->rect().contains(w->geometry())) << Name(w);
        }
    }
}

}  // namespace

TEST_F(Layout, NoCaptionIsClippedAndNoControlsOverlap)
{
    // Three rooms gives the most columns and tabs that the checks can see.
    SetHouse(3, true);
    {
        frmInitConc d;
        d.show();
        ExpectTidy(d);
    }
    {
        frmEmis d;
        for (int n = 0; n < MaxRooms; ++n)
            for (int k = 0; k < SourcesPerRoom; ++k)
                d.Source[n][k].optPulse->setChecked(true);
        d.show();
        ExpectTidy(d);
        for (int n = 0; n < MaxRooms; ++n)
            ExpectNoOverlap(d.SSTab1->widget(n));
    }
    {
        frmSimTime d;
        // The total-steps label starts hidden; it is shown with a long count so its width is
        // tested as well.
        d.Label7->show();
        d.lblTotalSteps->show();
        d.lblTotalSteps->setText(QStringLiteral("1.234567E+10"));
        d.lblMaxTimeStep->setText(QStringLiteral("1.23E-05"));
        d.show();
        ExpectTidy(d);
    }
}
