// Cancel of the chemical and the house dialog: whatever the user changed
// after the dialog was opened, Cancel shows again exactly what it showed then
// (texts as they stood, empty ones included, option choices, ticks, the
// enabled boxes and what unticking a box would bring back), and the room
// count of the state follows the room-count box.
#include "chemical/CancelChemProp.h"
#include "chemical/frmChemProp.h"
#include "house/CancelHouseProp.h"
#include "tests/house/HouseDialogFixture.h"

#include <QGroupBox>
#include <QLabel>

namespace dwello {
namespace {

using testing::HouseDialogTest;

// Every control of a dialog as the user finds it, one line each.
QStringList Shown(const QDialog& dialog)
{
    // Each control becomes one line of the form "class index: what", where index is the count of
    // lines already made. For example, a disabled line edit that yields the fifth line reads
    // "QLineEdit 4: "0.5" (disabled)".
    QStringList shown;
    auto line = [&](const QWidget* w, const QString& what) {
        // isEnabledTo asks about the dialog rather than the screen, so a box disabled through a
        // disabled parent frame also reads as disabled.
        const bool enabled = w->isEnabledTo(&dialog);
        shown << QStringLiteral("%1 %2: %3%4")
                     .arg(QLatin1String(w->metaObject()->className()))
                     .arg(shown.size())
                     .arg(what, enabled ? QString() : QStringLiteral(" (disabled)"));
    };
    // The before and after lists are compared line by line, so the dialog must hold the same
    // children in the same order at both calls; Differences reports it when the line counts
    // differ.
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            line(w, u'"' + combo->currentText() + u'"');
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            // The line edit inside a combo box is skipped because the combo's own line already
            // shows its current text.
            if (!qobject_cast<const QComboBox*>(w->parentWidget()))
                line(w, u'"' + edit->text() + u'"');
        } else if (const auto* option = qobject_cast<const QRadioButton*>(w)) {
            line(w, option->text() + (option->isChecked() ? QStringLiteral(" chosen") : QString()));
        } else if (const auto* tick = qobject_cast<const NorvCheckBox*>(w)) {
            // A tick is recorded by its Value, not by its caption, so a tick and its undo both
            // show.
            line(w, QStringLiteral("value %1").arg(tick->Value()));
        } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
            line(w, label->text());
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
            // Whether a frame is hidden is taken relative to the dialog, because the dialog itself
            // may be hidden after Cancel.
            line(w, frame->title() + (frame->isVisibleTo(&dialog) ? QString() : QStringLiteral(" (hidden)")));
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            // A tab widget gives one line per tab, each with its own index, so a tab that is
            // hidden or shown again changes exactly one line.
            for (int t = 0; t < tabs->count(); ++t)
                line(w, tabs->tabText(t) + (tabs->isTabVisible(t) ? QString() : QStringLiteral(" (hidden)")));
        }
    }
    return shown;
}

// What the dialog remembers beyond its controls, and the state's room count.
QStringList Remembered(const frmChemProp& d)
{
    // The kept texts are joined with '|', so an empty kept text still counts: for example, "a", ""
    // and "b" give "a||b".
    return {QStringLiteral("kept half-lives: ") + QStringList(d.SavedHalfLifeText.begin(), d.SavedHalfLifeText.end()).join(u'|')};
}

QStringList Remembered(const frmHouseProp& f)
{
    // The generic lambda takes any container of strings the dialog keeps for unticked boxes.
    auto joined = [](const auto& texts) { return QStringList(texts.begin(), texts.end()).join(u'|'); };
    // The state's RoomCount is compared with the controls, so Cancel must also bring the state
    // back in line with the room-count box.
    return {QStringLiteral("kept film areas: ") + joined(f.PrevQLLArea),
            QStringLiteral("kept thicknesses: ") + joined(f.PrevTheta),
            QStringLiteral("kept dust areas: ") + joined(f.PrevDustArea),
            QStringLiteral("kept dust loadings: ") + joined(f.PrevDustLoad),
            QStringLiteral("RoomCount %1").arg(State().RoomCount)};
}

// The lines that differ, "before => after".
QStringList Differences(const QStringList& before, const QStringList& after)
{
    QStringList differences;
    // A change in line count is reported once, for example "40 lines => 41 lines". The first lines
    // are then still compared pairwise, so an empty result means the two lists are equal.
    if (before.size() != after.size())
        differences << QStringLiteral("%1 lines => %2 lines").arg(before.size()).arg(after.size());
    for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
        if (before[i] != after[i])
            differences << before[i] + QStringLiteral(" => ") + after[i];
    return differences;
}

void PickChemical(frmChemProp& d, const QString& name)
{
    // findText gives -1 for an unknown name, which leaves no current entry. The click handler is
    // then called directly after the index moves.
    d.cboChemName->setCurrentIndex(d.cboChemName->findText(name));
    d.cboChemName_Click();
}

void PickHouse(frmHouseProp& f, const QString& name)
{
    f.cboHouseName->setCurrentIndex(f.cboHouseName->findText(name));
    f.cboHouseName_Click();
}

void Click(QWidget* w)
{
    // A real mouse press and release at the widget's centre runs the widget's own click handling,
    // which setChecked would bypass.
    QTest::mouseClick(w, Qt::LeftButton);
}

// One round trip: the dialog is opened (on the first stored chemical,
// Tetrachloroethylene, whose Kaw and Henry boxes are empty, or on the house
// "Sorvan - standard environment", bathroom Yes, three rooms), brought to a
// state, opened again with a fresh snapshot, edited and cancelled.
struct RoundTrip {
    const char* name;
    // An empty function is skipped at the opening. The chemical dialog is used only when chemEdit
    // is set; every house case leaves it empty.
    std::function<void(frmChemProp&)> chemOpening{}, chemEdit{};
    std::function<void(frmHouseProp&)> houseOpening{}, houseEdit{};
    // The entry at the opening is a stored one, unchanged: OK after the
    // Cancel goes through without a question.
    bool okAsksNothing = false;
};

// Lets GoogleTest print a case by its name in failure messages.
void PrintTo(const RoundTrip& c, std::ostream* out)
{
    *out << c.name;
}

class CancelRoundTrip : public HouseDialogTest, public ::testing::WithParamInterface<RoundTrip> {};

// Runs the steps in a fixed order: opening, snapshot, capture of what is shown, edit, Cancel,
// comparison.
template <typename Dialog, typename Steps>
void RoundTripOn(Dialog& dialog, const Steps& opening, const Steps& edit, void (*snapshot)(Dialog&),
         QPushButton* cancel, QPushButton* ok, bool okAsksNothing,
         const std::function<QStringList()>& titles)
{
    if (opening)
        opening(dialog);
    // As the main window does when it opens a completed step again.
    State().TakeOriginals = true;
    snapshot(dialog);
    // Captured right after the snapshot, so it is exactly what Cancel has to bring back.
    const QStringList before = Shown(dialog) + Remembered(dialog);

    edit(dialog);
    cancel->click();

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(State().RestoreOriginals);
    EXPECT_EQ(Differences(before, Shown(dialog) + Remembered(dialog)), QStringList{});

    // Cases whose opening entry differs from the stored one stop here, because their OK may
    // rightly ask.
    if (!okAsksNothing)
        return;
    // Cancel hid the dialog, so it is shown again before OK. The window titles must match before
    // and after OK, meaning no question window appeared.
    dialog.show();
    const QStringList asked = titles();
    ok->click();
    EXPECT_EQ(titles(), asked) << "OK asked a question";
    EXPECT_FALSE(dialog.isVisible());
}

TEST_P(CancelRoundTrip, CancelShowsAgainWhatTheDialogShowed)
{
    const RoundTrip& c = GetParam();
    // Hands the fixture's Titles to RoundTripOn, which knows nothing of the fixture.
    auto titles = [this] { return Titles(); };
    if (c.chemEdit) {
        frmChemProp dialog;
        dialog.show();
        // Stops the case if the first stored chemical is not the one these cases were written for.
        ASSERT_EQ(dialog.cboChemName->currentText(), QStringLiteral("Tetrachloroethylene"));
        RoundTripOn<frmChemProp>(dialog, c.chemOpening, c.chemEdit, &CancelChemProp, dialog.cdmCPCanc,
                         dialog.cmdCPOK, c.okAsksNothing, titles);
    } else {
        auto form = Open();
        ASSERT_EQ(form->cboHouseName->currentText(), QString::fromLatin1(testing::kSorvan));
        ASSERT_TRUE(form->optBath[1]->isChecked());
        // The cast picks the CancelHouseProp that matches the snapshot pointer type of
        // RoundTripOn.
        RoundTripOn<frmHouseProp>(*form, c.houseOpening, c.houseEdit,
                          static_cast<void (*)(frmHouseProp&)>(&CancelHouseProp), form->cmdHP_Canc,
                          form->cmdHP_OK, c.okAsksNothing, titles);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, CancelRoundTrip,
    ::testing::Values(
        RoundTrip{.name = "chemical: empty Kaw and Henry boxes",
                  .chemEdit =
                      [](frmChemProp& d) {
                          // Both Kaw options are chosen in turn and their boxes filled, so that
                          // Cancel has to restore the empty boxes and the original choice.
                          Click(d.optKaw[0]);
                          d.txtKaw[0]->setText(QStringLiteral("0.5"));
                          Click(d.optKaw[1]);
                          d.txtKaw[1]->setText(QStringLiteral("3"));
                          d.txtMolMass->setText(QStringLiteral("1"));
                      },
                  .okAsksNothing = true},
        RoundTrip{.name = "chemical: option choices",
                  .chemOpening = [](frmChemProp& d) { PickChemical(d, QStringLiteral("Chloroform")); },
                  .chemEdit =
                      [](frmChemProp& d) {
                          // Only the option choices change here; Cancel must bring back those
                          // Chloroform had.
                          Click(d.optPart[0]);
                          Click(d.optKaw[2]);
                      },
                  .okAsksNothing = true},
        RoundTrip{.name = "chemical: texts as typed, empty ones included",
                  .chemOpening =
                      [](frmChemProp& d) {
                          d.txtMolMass->setText(QStringLiteral("165.830"));
                          // An empty text in the snapshot must come back empty, not as zero or as
                          // the stored value.
                          d.txtDataTemp->clear();
                          d.txtHL[0]->setText(QStringLiteral("2.4E3"));
                          // A text that is no plain number must come back exactly as typed.
                          d.txtKow->setText(QStringLiteral("3.4 (est.)"));
                      },
                  .chemEdit = [](frmChemProp& d) { d.cmdNewChem->click(); }},
        RoundTrip{.name = "chemical: negligible boxes and name",
                  .chemOpening = [](frmChemProp& d) { Click(d.chkHL[0]); },
                  .chemEdit =
                      [](frmChemProp& d) {
                          // Unticks the box the opening ticked and ticks another one, so both
                          // directions are restored.
                          Click(d.chkHL[0]);
                          Click(d.chkHL[1]);
                          d.txtHL[2]->setText(QStringLiteral("12"));
                          // Only the typed name changes; the list selection stays.
                          d.cboChemName->setEditText(QStringLiteral("Other"));
                      }},
        RoundTrip{.name = "house: bathroom choice",
                  .houseEdit = [](frmHouseProp& f) { PickHouse(f, QStringLiteral("Halvik Environment")); },
                  .okAsksNothing = true},
        RoundTrip{.name = "house: rooms count",
                  .houseEdit =
                      [](frmHouseProp& f) {
                          // Three rooms become one; Cancel must bring back "3" and a RoomCount of
                          // 3.
                          f.cboNumRooms->setEditText(QStringLiteral("1"));
                          f.txtArea[0]->setText(QStringLiteral("9"));
                      },
                  .okAsksNothing = true},
        RoundTrip{.name = "house: a room-count text that is no count",
                  .houseOpening = [](frmHouseProp& f) { f.cboNumRooms->setEditText(QString()); },
                  .houseEdit = [](frmHouseProp& f) { f.cboNumRooms->setEditText(QStringLiteral("2")); }},
        RoundTrip{.name = "house: empty texts",
                  .houseOpening =
                      [](frmHouseProp& f) {
                          // Three boxes on different tabs are emptied before the snapshot is
                          // taken.
                          f.txtArea[1]->clear();
                          f.txtTheta[0]->clear();
                          f.txtMTC[2]->clear();
                      },
                  .houseEdit =
                      [](frmHouseProp& f) {
                          f.txtArea[1]->setText(QStringLiteral("5"));
                          f.txtTheta[0]->setText(QStringLiteral("5"));
                          f.txtMTC[2]->setText(QStringLiteral("5"));
                      }},
        RoundTrip{.name = "house: negligible boxes",
                  .houseOpening =
                      [](frmHouseProp& f) {
                          Click(f.chkSurface[4]);                     // ticked by a click
                          f.txtDustLoad[2]->setText(QStringLiteral("0"));  // ticked by typing
                      },
                  .houseEdit =
                      [](frmHouseProp& f) {
                          // Unticks the clicked box and ticks two dust boxes, including the one
                          // that typing "0" had ticked.
                          Click(f.chkSurface[4]);
                          Click(f.chkDust[2]);
                          Click(f.chkDust[0]);
                      }},
        RoundTrip{.name = "house: name, and everything New House cleared",
                  .houseEdit =
                      [](frmHouseProp& f) {
                          f.cboHouseName->setEditText(QStringLiteral("Renamed"));
                          // New runs after the rename, so Cancel has to undo both the cleared
                          // entries and the typed name.
                          f.cmdNewHouseP->click();
                      },
                  .okAsksNothing = true}));

}  // namespace
}  // namespace dwello
